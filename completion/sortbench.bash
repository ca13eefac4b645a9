# Bash completion for sortbench: the options, the five fill names after
# --fill, the methods' English and Hungarian names (with and without
# accents) after --trace, "full" after --worksheet and files after --svg.
# bash-completion loads it the first time sortbench is completed; `source`
# it to try it without installing.

_sortbench() {
  local word=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD-1]} equals=""
  local options="--table --trace --size --fill --seed --elements --csv --spreadsheet --svg --worksheet --help --version"
  # Bash splits "--fill=ra" into "--fill", "=" and "ra".
  if [[ $word == = ]]; then
    word="" equals=yes
  elif [[ $option == = && COMP_CWORD -ge 2 ]]; then
    option=${COMP_WORDS[COMP_CWORD-2]} equals=yes
  fi
  COMPREPLY=()
  case $option in
    --fill) COMPREPLY=($(compgen -W "ascending descending equal random nearly-sorted" -- "$word")) ;;
    --trace) COMPREPLY=($(compgen -W "simple-exchange minimum-selection bubble improved-bubble insertion
                                      egyszeru-cseres minimumkivalasztasos buborek javitott-buborek beilleszteses
                                      egyszerű-cserés minimumkiválasztásos buborék javított-buborék beillesztéses" \
                          -- "$word")) ;;
    # Its value is optional: after a blank an option may follow instead.
    --worksheet)
      local values=full
      [[ -n $equals ]] || values+=" $options"
      COMPREPLY=($(compgen -W "$values" -- "$word"))
      ;;
    --svg) COMPREPLY=($(compgen -f -- "$word")) ;;
    --size | --seed | --elements) ;;  # numbers: nothing to offer
    *) COMPREPLY=($(compgen -W "$options" -- "$word")) ;;
  esac
}

complete -F _sortbench sortbench
