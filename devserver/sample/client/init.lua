-- The sample game starts here.
dofile("modules/game/game.lua")
