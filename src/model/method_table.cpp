/*
 * Holds the F1 help of every method, one HelpText each, which the method table points at. Help
 * checks each one while compiling, so an eighth line or a line longer than 44 code page 437
 * characters stops the build. Constinit makes the texts ready before any code runs.
 */
#include "model/method_table.h"

// The counts each text gives are what the method counts on N distinct
// values; the tests read them from here and check them. The fills repeat
// values, and the last line says what that does to the counts.

constinit const HelpText SimpleExchangeHelp = Help({
    "Minden helyet összevet minden későbbivel, és",
    "cserél, ha a későbbi elem kisebb.",
    "N különböző elem növekvő sorrendben:",
    "N(N-1)/2 összehasonlítás, 0 csere;",
    "csökkenő sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
    "Ismétlődő értékeknél kevesebb csere is elég.",
});

// For N = 6, ascending and descending order both give 15 comparisons and 5 exchanges, and the last
// line says repeated values change neither.
constinit const HelpText MinimumSelectionHelp = Help({
    "Menetenként a hátralévő rész legkisebbjét",
    "az elejére cseréli, akkor is, ha ott áll.",
    "N különböző elem növekvő sorrendben:",
    "N(N-1)/2 összehasonlítás, N-1 csere;",
    "csökkenő sorrendben: N(N-1)/2",
    "összehasonlítás, N-1 csere.",
    "Ismétlődő értékeknél is ugyanennyi.",
});

// These are the same figures as simple exchange: for N = 6, 15 comparisons with 0 exchanges
// ascending and 15 descending.
constinit const HelpText BubbleHelp = Help({
    "Cseréli a rossz sorrendű szomszédokat; egy",
    "menet a legnagyobbat a helyére viszi.",
    "N különböző elem növekvő sorrendben:",
    "N(N-1)/2 összehasonlítás, 0 csere;",
    "csökkenő sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
    "Ismétlődő értékeknél kevesebb csere is elég.",
});

// On ascending input a single pass with no exchange ends the sort: for N = 6 that is 5 comparisons
// instead of 15.
constinit const HelpText ImprovedBubbleHelp = Help({
    "Mint a buborék, de a menet csak az előző",
    "menet utolsó cseréjéig megy; csere nélküli",
    "menet után kész. N különböző elem növekvő",
    "sorrendben: N-1 összehasonlítás, 0 csere;",
    "csökkenő sorrendben: N(N-1)/2",
    "összehasonlítás, N(N-1)/2 csere.",
    "Ismétlődő értékeknél kevesebb lépés is elég.",
});

// For N = 6 the figures are 5 comparisons ascending, and 15 comparisons with 15 exchanges
// descending.
constinit const HelpText InsertionHelp = Help({
    "Minden elemet balra cserélget a rendezett",
    "elején, amíg a helyére nem ér.",
    "N különböző elem növekvő sorrendben: N-1",
    "összehasonlítás, 0 csere; csökkenő",
    "sorrendben: N(N-1)/2 összehasonlítás,",
    "N(N-1)/2 csere.",
    "Ismétlődő értékeknél kevesebb lépés is elég.",
});

// For N = 6: 5 comparisons and 10 moves ascending, and 15 + 10 = 25 moves descending. The last
// line counts an exchange as 3 moves.
constinit const HelpText ImprovedInsertionHelp = Help({
    "Mint a beillesztéses, de az elemet y-ba",
    "teszi, a nagyobbakat egy-egy mozgatással",
    "jobbra tolja, és y-t a helyére írja.",
    "N különböző elem növekvő sorrendben: N-1",
    "összehasonlítás, 2(N-1) mozgatás; csökkenő",
    "sorrendben: N(N-1)/2 összehasonlítás,",
    "N(N-1)/2+2(N-1) mozgatás; 1 csere = 3 mozg.",
});

// Here ascending order is the costly case, as equal elements are: N = 6 gives 15 comparisons,
// while random order averages about 6·2.58 ≈ 15.5.
constinit const HelpText QuickHelp = Help({
    "A rész első elemét y-ba teszi, a kisebbeket",
    "elé, a nagyobbakat mögé mozgatja, y közéjük",
    "kerül; majd a két oldalát külön rendezi.",
    "N különböző elem növekvő sorrendben:",
    "N(N-1)/2 összehasonlítás, 2(N-1) mozgatás;",
    "véletlen sorrendben átlagosan kb. N·log2(N)",
    "összehasonlítás. Egyenlő elemeken N(N-1)/2.",
});

// For N = 8 the bound is 24 comparisons and about 48 moves. N = 16 gives 64 and 128, a little over
// twice that.
constinit const HelpText MergeHelp = Help({
    "A két felét külön rendezi, majd a B tömbbe",
    "fésüli őket: a két elöl álló közül mindig a",
    "kisebb jön; végül visszamásolja A-ba.",
    "N különböző elem bármilyen sorrendben:",
    "legfeljebb N·log2(N) összehasonlítás és",
    "kb. 2·N·log2(N) mozgatás: kétszer annyi",
    "elem alig több mint kétszer annyi munka.",
});
