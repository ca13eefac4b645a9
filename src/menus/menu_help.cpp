/*
 * The help texts of the main menu's items and of the two kinds of "Vége", each built by Help from
 * lines of UTF-8 text at constant initialization. A menu item holds a pointer to one, and
 * ShowHelpNumber prints its lines under the item's help number.
 */
#include "menus/menu_help.h"

constinit const HelpText SizeHelp = Help({
    "A tömb méretének (N) megadása 100 és 1000",
    "között. A föltöltések, a rendezések és az",
    "egybevetés a tömb első N elemével dolgoznak.",
});

constinit const HelpText FillMenuHelp = Help({
    "A föltöltések menüje: a tömb öt módon",
    "tölthető föl, és az eredmény listán látszik.",
});

constinit const HelpText SortMenuHelp = Help({
    "A rendezések menüje: a választott módszer",
    "rendezi a tömb egy másolatát. Az oldal a",
    "rendezett listát, az összehasonlítások és",
    "a cserék számát és a pontos időt mutatja.",
});

// Seven lines, the most of any text here: ShowHelpNumber puts line k at row 6+k, so the last one
// lands on row 13.
constinit const HelpText CompareHelp = Help({
    "Minden módszer ugyanazon a tömbön:",
    "az összehasonlítások és a cserék száma, a",
    "pontos idő, és sávokon az összehasonlítások",
    "és a cserék együttes száma. Az Eltelt idő",
    "az óra egész századait méri, egy rendezésnél",
    "többnyire 0; a Pontos idő sok futás",
    "mediánja, mellette a futások eltérése.",
});

// Also seven lines. It names the step view's keys, so it has to change whenever those keys do.
constinit const HelpText StepMenuHelp = Help({
    "Egy módszer lépésenként, előre és vissza:",
    "a tankönyvi algoritmus, a változói és a",
    "tömb első 25 eleme oszlopokként. A: saját",
    "elemek; K: az 1..K keverve; Szóköz: lépés;",
    "Backspace: vissza; Enter: futás; V: a",
    "módszerek versenye; P és betű: kettő együtt;",
    "F1: a billentyűk; Esc: vissza a menübe.",
});

// For the main menu's "Vége". Esc chooses it because SelectItem returns the last item for Leave.
constinit const HelpText EndProgramHelp = Help({
    "Kilépés a programból.",
    "Az Esc is ezt választja.",
});

// For every submenu's "Vége", which TableMenu adds last. Choosing it ends that RunMenu loop and
// returns to the main menu.
constinit const HelpText EndSubmenuHelp = Help({
    "Vissza a főmenübe.",
    "Az Esc is ezt választja.",
});
