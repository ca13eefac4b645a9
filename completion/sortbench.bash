# Bash completion for sortbench: the options, the five fill names after
# --fill, the five method names after --trace and files after --svg. bash-completion loads it the first time sortbench is
# completed; `source` it to try it without installing.

_sortbench() {
  local word=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD-1]}
  # Bash splits "--fill=ra" into "--fill", "=" and "ra".
  if [[ $word == = ]]; then
    word=""
  elif [[ $option == = && COMP_CWORD -ge 2 ]]; then
    option=${COMP_WORDS[COMP_CWORD-2]}
  fi
  COMPREPLY=()
  case $option in
    --fill) COMPREPLY=($(compgen -W "ascending descending equal random nearly-sorted" -- "$word")) ;;
    --trace) COMPREPLY=($(compgen -W "simple-exchange minimum-selection bubble improved-bubble insertion" -- "$word")) ;;
    --svg) COMPREPLY=($(compgen -f -- "$word")) ;;
    --size | --seed | --elements) ;;  # numbers: nothing to offer
    *) COMPREPLY=($(compgen -W "--table --trace --size --fill --seed --elements --csv --spreadsheet --svg --worksheet --help --version" -- "$word")) ;;
  esac
}

complete -F _sortbench sortbench
