-- How many the game has of what the scripts take one by one. tests/world/puzzles_test.cpp holds each number against
-- the table of puzzles, so a new row fails there until it is counted here; counted, it fails the playthrough's runs
-- with the options `quick` and `hints` until a chapter reaches it.
return {
  quick_solutions = 29, -- rows whose drone flies to a target
  hints = 39, -- rows with pictures, each with its text in world/texts/, and a second text where a later step leaves less
}
