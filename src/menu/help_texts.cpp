/*
 * Holds the help texts that the menu items point to; ShowHelpNumber prints them on F1, one line
 * per row below the item's help number. Each text is built by Help at compile time under
 * constinit, so it is ready before any code runs, and its lines are kept short enough for the help
 * box.
 */
#include "menu/help_texts.h"

// The counts each method's text gives are what the methods count on N
// distinct values; the tests read them from here and check them.

constinit const HelpText SizeHelp = Help({
    "A tömb méretének (N) megadása 100 és 1000",
    "között. A föltöltések, a rendezések és az",
    "egybevetés a tömb elsô N elemével dolgoznak.",
});

constinit const HelpText FillMenuHelp = Help({
    "A föltöltések menüje: a tömb öt módon",
    "tölthetô föl, és az eredmény listán látszik.",
});

constinit const HelpText SortMenuHelp = Help({
    "A rendezések menüje: öt módszer rendezi a",
    "tömb egy másolatát. Az oldal a rendezett",
    "listát, az összehasonlítások és a cserék",
    "számát és a pontos idôt mutatja.",
});

constinit const HelpText CompareHelp = Help({
    "Mind az öt módszer ugyanazon a tömbön:",
    "az összehasonlítások és a cserék száma, a",
    "pontos idô, és sávokon az összehasonlítások",
    "és a cserék együttes száma.",
});

// The keys named here are only text; nothing in this file binds them.
constinit const HelpText StepMenuHelp = Help({
    "Egy módszer lépésenként, elôre és vissza:",
    "a tankönyvi algoritmus, a változói és a",
    "tömb elsô 25 eleme oszlopokként. A: saját",
    "elemek; K: az 1..K keverve; Szóköz: lépés;",
    "Backspace: vissza; Enter: futás; F1: a",
    "billentyük; Esc: vissza a menübe.",
});

// Esc makes SelectItem choose the last item, which is "Vége" in every menu table shown.
constinit const HelpText EndProgramHelp = Help({
    "Kilépés a programból.",
    "Az Esc is ezt választja.",
});

constinit const HelpText EndSubmenuHelp = Help({
    "Vissza a fômenübe.",
    "Az Esc is ezt választja.",
});

// For N=100 the text's formula gives 4950 comparisons; sorted input gives no exchanges, and
// reversed input gives 4950.
constinit const HelpText SimpleExchangeHelp = Help({
    "Minden helyet összevet minden késôbbivel, és",
    "cserél, ha a késôbbi elem kisebb.",
    "N különbözô elem növekvô sorrendben:",
    "N(N-1)/2 összehasonlítás, 0 csere;",
    "csökkenô sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
});

// Because the minimum is exchanged even where it already stands, both orders give N-1 exchanges:
// 99 for N=100.
constinit const HelpText MinimumSelectionHelp = Help({
    "Menetenként a hátralévô rész legkisebbjét",
    "az elejére cseréli, akkor is, ha ott áll.",
    "N különbözô elem növekvô sorrendben:",
    "N(N-1)/2 összehasonlítás, N-1 csere;",
    "csökkenô sorrendben: N(N-1)/2",
    "összehasonlítás, N-1 csere.",
});

constinit const HelpText BubbleHelp = Help({
    "Cseréli a rossz sorrendü szomszédokat; egy",
    "menet a legnagyobbat a helyére viszi.",
    "N különbözô elem növekvô sorrendben:",
    "N(N-1)/2 összehasonlítás, 0 csere;",
    "csökkenô sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
});

// A sorted array ends after its first pass without an exchange: 99 comparisons for N=100.
constinit const HelpText ImprovedBubbleHelp = Help({
    "Mint a buborék, de a menet csak az elôzô",
    "menet utolsó cseréjéig megy; csere nélküli",
    "menet után kész. N különbözô elem növekvô",
    "sorrendben: N-1 összehasonlítás, 0 csere;",
    "csökkenô sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
});

// On sorted input, each element needs one comparison to stay put: N-1 in all.
constinit const HelpText InsertionHelp = Help({
    "Minden elemet balra cserélget a rendezett",
    "elején, amíg a helyére nem ér.",
    "N különbözô elem növekvô sorrendben: N-1",
    "összehasonlítás, 0 csere; csökkenô",
    "sorrendben: N(N-1)/2 összehasonlítás,",
    "N(N-1)/2 csere.",
});

// By this text, values can pass N-1: from a start of 99 with N=100, ninety-nine steps of 2 can
// reach 297.
constinit const HelpText AscendingHelp = Help({
    "Véletlen kezdôérték 0 és N-1 között, utána",
    "minden elem 0-val, 1-gyel vagy 2-vel nagyobb",
    "az elôzônél: nem csökkenô sorozat.",
});

constinit const HelpText DescendingHelp = Help({
    "Véletlen kezdôérték 0 és N-1 között, utána",
    "minden elem 0-val, 1-gyel vagy 2-vel kisebb",
    "az elôzônél: nem növekvô sorozat.",
});

constinit const HelpText IdenticalHelp = Help({
    "Egyetlen véletlen érték 0 és N-1 között,",
    "minden helyen ugyanaz.",
});

constinit const HelpText RandomHelp = Help({
    "Minden helyen egymástól független véletlen",
    "érték 0 és N-1 között.",
});

// Example: N=105 gives 10 exchanges; over the sizes 100 to 1000 the count runs from 10 to 100.
constinit const HelpText NearlySortedHelp = Help({
    "Mint a növekedô föltöltés, utána N/10",
    "(lefelé kerekítve) csere két véletlen,",
    "különbözô hely között.",
});
