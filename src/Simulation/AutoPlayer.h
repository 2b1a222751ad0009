#pragma once

// The unattended player of headless runs and of --simulate. It acts as a player at the screens
// would, through the same controller calls the screens make (check, pay, call), never around them.
//
// Its spending policy, step by step, each time it acts (twice a game second):
//  1. automatic progress and automatic skills stay on (a lost stage turns progress off; it goes
//     back on after 30 s on the stage before);
//  2. every earned character level is taken, and the level points go to attack and hp in turn;
//  3. gold buys the gold stat with the most combat power per gold; when that one is not
//     affordable yet, gold is saved for it (a cheaper, worse buy would only slow the better one);
//  4. dia buys the larger weapon, accessory or skill summon when it pays for it, else the smaller
//     one, the three kinds in turn;
//  5. copies are merged, and the strongest weapon, accessory and four skills are equipped;
//  6. items are grown with their stones whenever affordable, and awakened when growth is at its
//     cap and the stones and copies are there (strongest first);
//  7. finished quests are collected;
//  8. on the field, a dungeon ticket goes into its dungeon at the highest stage not yet cleared,
//     once its monsters are no tougher than those of a field stage already cleared (a lost try
//     plays the stage below for half an hour).
class AutoPlayer {
public:
    // One step of the policy; `now` is game time in seconds. Does nothing outside the field scene
    // or before the save has loaded.
    static void Act(double now);
    // Forgets the timers (a new run).
    static void Reset();
};
