# Level 34: the castle dungeon. The Crow has shut Zeraz in a cell and flies out of
# the window, laughing. He fishes the keys off the hook past the sleeping jailer,
# sends the rats after a cheese, takes the torch down in the dark tunnel, winds
# the portcullis up and lowers the drawbridge over the moat, out to the hedge maze.
use Common
save him

cast
  Hero    hero   skin Zeraz        at -3.6,-3      scale 0.8          order 18
  Jailer  court  skin CourtJailer  anim sleep  at 0.95,-2.9  scale -0.85,0.85  order 17
  Crow    crow                     at 7.5,8.5      scale -0.5,0.5     order 24

# Pictures are centred on where they stand (a door on its hinge, the drawbridge on
# its hinge, the spider on its thread's top, the moat on its surface).
props
  Background  sprite bg  at 0,0                 order 0
  Outside                at 0,0                 order 1   hidden
  Pillar                 at -1.35,-3            order 9
  CellBars               at -4.1,-3             order 21
  CellDoor               at -2.6,-3             order 21
  Stool                  at 0.95,-3             order 16
  Hook                   at -0.4,-0.2           order 12
  HookBare  sprite hookbare  at -0.4,-0.2       order 12  hidden
  Keys                   at -0.4,-1.0           order 23  hidden
  Rod       sprite fishingrod  at -2.0,-0.9     order 23  hidden
  Spoon                  at -3.0,-2.75          order 23  hidden
  SpoonBent sprite spoonbent  at -3.0,-2.75     order 23  hidden
  RatHole   sprite rathole    at 4.4,-3         order 9   hidden
  Rat1      sprite rat   at 0.5,-3              order 21  hidden
  Rat2      sprite rat   at 1.6,-3             order 21  hidden
  Rat3      sprite rat   at 2.7,-3              order 21  hidden
  Cheese                 at -1.75,-1.75         order 23  hidden
  Broom                  at -1.5,-2.0  turn -20  order 23  hidden
  Drum                   at -1.65,-2.1          order 23  hidden
  Dark                   at 0,0                 order 16  hidden
  Glow                   at -1.2,-1.6           order 17  hidden
  WallTorch  sprite walltorch  at -1.2,-1.0     order 18  hidden
  HandTorch  sprite torch      at -1.3,-1.6     order 23  hidden
  Match                  at -1.85,-1.75         order 23  hidden
  Spider                 at -0.1,3.6            order 21  hidden
  Chain                  at 0.3,0.1             order 13  hidden
  WinchPlate sprite winchplate at -1.0,-1.4     order 13  hidden
  Wheel                  at -1.0,-1.4           order 15  hidden
  Portcullis             at 1.6,-3              order 21  hidden
  Soap      sprite dungeonsoap  at -1.7,-1.7    order 23  hidden
  Lever                  at -3.0,-3             order 14  hidden
  LeverDown  sprite leverdown  at -3.0,-3       order 14  hidden
  Bridge                 at 2.4,-3.0  turn -90  order 15  hidden
  Monster                at 0.9,-5.2            order 16  hidden
  Moat                   at 0.1,-3.25           order 22  hidden
  Spring                 at -2.5,-3.0           order 21  hidden
  Plank                  at -3.1,-2.76          order 21  hidden
  Feather                at 2.6,5.2             order 24  hidden
  Glint      group       at -0.4,-1.0                     hidden
    component ParticleEffect effect=Effects/Sparkle
  Splash     group       at -0.6,-3.3                     hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Dust       group       at -2.2,-3.0                     hidden
    component ParticleEffect effect=Effects/Dust
  Smoke      group       at -1.85,-0.9                    hidden
    component ParticleEffect effect=Effects/SmokePuff overrideSorting=true sortingOrder=33
  BumpStars  group       at -0.9,-1.3                     hidden
    component ParticleEffect effect=Effects/Stars overrideSorting=true sortingOrder=33

places
  cell     -3.6,-3
  out      2.6,-3
  left     -4.7,-3
  near     -2.2,-3
  bank     -3.6,-3
  window   2.6,5.55

# First play: the Crow sits on the keys' hook, laughs at Zeraz in his cell and
# flies out of the barred window.
story intro
  place Crow at -0.4,-0.1
  + repeat Snore 1 in 2 vol 0.6
  anim Crow caw
  + sound Caw
  + anim Hero surprised
  anim Crow fly-off
  move Crow to window in 1.2 playing fly
  + sound Whoosh
  move Crow to 7.5,8.5 in 1 playing fly
  anim Hero cry

story action
  anim Hero think
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + place Hero at cell
  + place Crow at 7.5,8.5

# The keys hang on a hook out of reach; the jailer snores under them.
stage cell
  intro
    reset
    + hide Glint
    anim Hero think
    + repeat Snore 1 in 2 vol 0.6
    + show Glint after 0.6

  # A fishing rod through the bars: he hooks the keys and lets himself out.
  pass Rod picture opt_fishingrod fade
    appear Rod in 0.05
    + hide Glint
    + anim Hero point
    move Rod by 0.7,0 in 0.5 ease OutSine
    show Keys in 0.05
    + hide Hook
    + show HookBare
    move Rod by -0.7,0 in 0.6 ease InOutSine
    + move Keys to -2.1,-1.1 in 0.6 ease InOutSine
    + sound Coin
    hide Rod in 0.05
    move Keys to -1.85,-1.05 in 0.3
    + sound Knock
    scale CellDoor to 0.12,1 in 0.6 ease OutSine
    + hide Keys
    + sound Door
    move Hero to out in 2.6 playing sneak
    + repeat Snore 1 in 2.4 vol 0.6
    anim Hero idle for 0.4 track1 face/happy

  # Rattling the bars only wakes the jailer, who wags his finger.
  fail Bars
    anim Hero pull for 1.2
    + shake CellBars 0.06,0 in 1.2
    + shake CellDoor 0.06,0 in 1.2
    + repeat Knock 2 in 1.2
    anim Jailer surprised
    + hide Glint
    anim Jailer point track1 face/angry
    + sound Growl
    anim Jailer sleep for 0.6
    + sad Hero

  # Digging with a spoon: the floor is stone, and the spoon bends.
  fail Spoon picture opt_dungeonspoon
    appear Spoon in 0.05
    + hide Glint
    anim Hero push for 1.6
    + move Spoon by 0.2,-0.1 in 0.4
    + repeat Squeak 3 in 1.6
    hide Spoon in 0.05
    + show SpoonBent
    anim Hero surprised
    sad Hero
    + hide SpoonBent after 0.6

# The corridor: three rats block the way.
stage rats
  intro
    reset
    + hide Pillar CellBars CellDoor Stool Hook HookBare Jailer Keys
    + show RatHole Rat1 Rat2 Rat3
    + place Hero at left
    walk Hero to near in 1.4
    + steps in 1.4
    jump Rat1 to 0.5,-3 height 0.25 in 0.3
    + jump Rat3 to 2.7,-3 height 0.25 in 0.3 after 0.1
    + repeat Squeak 2 in 0.4
    anim Hero scared for 0.8 track1 face/scared

  # A cheese thrown past them to their hole: they all scamper after it.
  pass Cheese fade
    appear Cheese in 0.05
    anim Hero throw
    + jump Cheese to 4.1,-2.8 height 2.4 in 0.9 after 0.3
    + sound Whoosh after 0.3
    place Rat1 at 0.5,-3 scale -1,1
    + place Rat2 at 1.6,-3 scale -1,1
    + place Rat3 at 2.7,-3 scale -1,1
    move Rat1 to 4.4,-3 in 0.9
    + move Rat2 to 4.4,-3 in 0.7
    + move Rat3 to 4.4,-3 in 0.5
    + repeat Squeak 3 in 0.9
    hide Rat1 Rat2 Rat3 Cheese in 0.05
    walk Hero to out in 1.8
    + steps in 1.8
    cheer Hero

  # A broom: the rats run at him instead, and he runs.
  fail Broom
    appear Broom in 0.05
    rotate Broom to 20 in 0.2
    + sound Whoosh
    rotate Broom to -20 in 0.2
    move Rat1 to -1.2,-3 in 0.5
    + move Rat2 to -0.2,-3 in 0.5
    + move Rat3 to 0.8,-3 in 0.5
    + repeat Squeak 3 in 0.5
    + hide Broom after 0.3
    jump Hero to near height 0.8 in 0.5
    + anim Hero scared for 0.5 track1 face/scared
    place Hero at near scale -0.8,0.8
    move Hero to -4.4,-3 in 0.6 playing run
    + move Rat1 to -3.0,-3 in 0.7
    anim Hero scared for 1 track1 face/scared

  # Tiptoeing: a rat squeaks, they all turn on him and chase him back.
  fail Tiptoe
    move Hero to -0.9,-3 in 1.2 playing sneak
    jump Rat1 to 0.5,-3 height 0.4 in 0.3
    + sound Squeak
    + anim Hero surprised
    place Hero at -0.9,-3 scale -0.8,0.8
    move Hero to -4.4,-3 in 0.8 playing run
    + move Rat1 to -2.6,-3 in 0.9
    + move Rat2 to -1.5,-3 in 0.9
    + move Rat3 to -0.4,-3 in 0.9
    + repeat Squeak 3 in 0.9
    anim Hero scared for 1 track1 face/scared

  # A drum to scare them off: the rats dance to the beat instead, and stay put.
  fail Drum
    appear Drum in 0.2
    scale Drum to 1.15 in 0.15
    + sound Thud
    + jump Rat1 to 0.5,-3 height 0.4 hops 4 in 1.2
    + jump Rat2 to 1.6,-3 height 0.5 hops 4 in 1.2
    + jump Rat3 to 2.7,-3 height 0.4 hops 4 in 1.2
    + repeat Squeak 4 in 1.2
    + anim Hero idle for 1.2 track1 face/happy
    scale Drum to 1 in 0.15
    scale Drum to 1.15 in 0.15
    + sound Thud
    scale Drum to 1 in 0.15
    scale Drum to 1.15 in 0.15
    + sound Thud
    scale Drum to 1 in 0.15
    scale Drum to 1.15 in 0.15
    + sound Thud
    scale Drum to 1 in 0.15
    anim Hero surprised
    + hide Drum after 0.4
    jump Rat2 to 1.6,-3 height 0.3 in 0.3
    + sound Squeak
    sad Hero

# The tunnel is pitch dark but for one torch on the wall.
stage dark
  intro
    reset
    + hide Pillar CellBars CellDoor Stool Hook HookBare Jailer RatHole Rat1 Rat2 Rat3
    + show Dark WallTorch Glow
    + fade Dark to 0.85 in 0.01
    + place Hero at left
    walk Hero to near in 1.4
    + steps in 1.4
    anim Hero scared for 0.8 track1 face/scared
    + sound Drip

  # He takes the torch: the tunnel lights up and he goes on.
  pass Torch fade
    walk Hero to -1.75,-3 in 0.4
    anim Hero point
    + hide WallTorch after 0.4
    + show HandTorch after 0.4
    + sound Fire after 0.4
    fade Dark to 0.2 in 0.8
    + hide Glow
    move Hero to out in 2 playing walk
    + move HandTorch to 3.05,-1.6 in 2
    + steps in 2
    cheer Hero
    + hide HandTorch

  # A match: a draught blows it out at once.
  fail Match picture opt_dungeonmatch
    appear Match in 0.05
    + sound Sparkle
    anim Hero idle for 0.6 track1 face/happy
    + repeat Wind 1 in 1.2 vol 0.8
    hide Match in 0.05
    + show Smoke
    anim Hero scared for 0.8 track1 face/scared
    move Hero to -1.0,-3 in 0.8 playing walk speed 0.6
    show BumpStars in 0.05
    + place BumpStars at -0.6,-1.4
    + sound Thud
    sad Hero

  # Feeling his way along the wall: a spider drops down in front of his nose.
  fail Hand
    move Hero to -0.6,-3 in 1.4 playing sneak
    show Spider in 0.05
    + place Spider at -0.1,3.6
    move Spider to -0.1,0.7 in 0.7 ease OutBack
    + sound SlideDown
    anim Hero surprised
    + sound SlideUp
    place Hero at -0.6,-3 scale -0.8,0.8
    move Hero to -4.4,-3 in 0.7 playing run
    anim Hero scared for 1 track1 face/scared

# The portcullis is down; a winch stands by the wall.
stage gate
  intro
    reset
    + hide Pillar CellBars CellDoor Stool Hook HookBare Jailer RatHole Rat1 Rat2 Rat3 Dark WallTorch Glow HandTorch Spider
    + show Chain WinchPlate Wheel Portcullis
    + place Hero at left
    walk Hero to near in 1.4
    + steps in 1.4
    anim Hero think

  # Turning the winch's wheel winds the portcullis up.
  pass Wheel picture opt_dungeonwheel fade
    walk Hero to -1.6,-3 in 0.4
    rotate Wheel to -120 in 0.6
    + anim Hero push for 2.4
    + move Portcullis by 0,3.2 in 2.4 ease InOutSine
    + repeat Creak 3 in 2.4
    rotate Wheel to -240 in 0.6
    rotate Wheel to -360 in 0.6
    rotate Wheel to -480 in 0.6
    walk Hero to 3.6,-3 in 2
    + steps in 2
    cheer Hero

  # Lifting it by hand: it hardly moves and drops back with a clang.
  fail Palms
    walk Hero to 0.05,-3 in 1
    anim Hero pull for 1.2
    + move Portcullis by 0,0.15 in 0.8
    move Portcullis by 0,-0.15 in 0.12 ease InQuad
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero sit for 1.2 track1 face/sad

  # Soap to slip between the bars: he gets stuck and pops back out.
  fail Soap picture opt_dungeonsoap
    appear Soap in 0.05
    + sound Bubble
    hide Soap in 0.3
    move Hero to 0.75,-3 in 0.5 playing walk
    anim Hero push for 1.2 track1 face/scared
    + repeat Squeak 2 in 1.2
    jump Hero to -0.9,-3 height 0.7 in 0.5
    + sound Boing
    sad Hero

# Outside: a moat between the gatehouse and the maze, the drawbridge raised on the
# far bank; a lever by the gate lowers it.
stage moat
  intro
    reset
    + hide Pillar CellBars CellDoor Stool Hook HookBare Jailer RatHole Rat1 Rat2 Rat3 Dark WallTorch Glow HandTorch Spider Chain WinchPlate Wheel Portcullis Splash Plank
    + show Outside Lever Bridge Moat
    + place Hero at left
    walk Hero to bank in 1
    + steps in 1
    + sound Birds
    anim Hero think

  # The lever lowers the drawbridge: he walks over to the maze, and the Crow flies
  # on over the hedges.
  pass Lever picture opt_dungeonlever
    anim Hero pull
    + hide Lever after 0.3
    + show LeverDown after 0.3
    + sound Creak
    rotate Bridge to 0 in 1.2 ease InQuad
    + sound Creak
    show Dust in 0.05
    + sound Thud
    + shake 0.1 in 0.3
    walk Hero to 2.3,-2.8 in 2.2
    + steps in 2.2
    walk Hero to 3.6,-3 in 0.6
    place Crow at 7.5,4.5 scale 0.5,0.5
    move Crow to -7.5,6 in 3 playing fly
    + sound Caw after 1
    + anim Hero point
    + show Feather after 1.2
    + move Feather to 1.4,0.6 in 1.8 after 1.2 ease OutSine
    cheer Hero

  # Swimming across: the moat monster comes up behind him, grinning.
  fail Flippers
    jump Hero to -0.7,-4.5 height 1.2 in 0.7
    show Splash in 0.05
    + place Splash at -0.7,-3.3
    + sound Splash
    anim Hero swim for 1.2
    + move Hero by 0.4,0 in 1.2
    show Monster in 0.05
    + place Monster at 0.9,-5.2
    move Monster to 0.9,-3.6 in 0.8 ease OutBack
    + sound Growl
    anim Hero surprised
    jump Hero to bank height 1.4 in 0.7
    + move Monster by 0,-1.6 in 1 after 0.4
    + sound Bubble after 0.4
    anim Hero scared for 1.2 track1 face/scared

  # A spring: the jump falls short, into the water.
  fail Spring
    appear Spring in 0.05
    jump Hero to 0.7,-4.5 height 2.2 in 1
    + sound Boing
    + hide Spring after 0.3
    show Splash in 0.05
    + place Splash at 0.7,-3.3
    + sound Splash
    anim Hero swim for 1
    jump Hero to bank height 1.4 in 0.8
    sad Hero

  # A plank to walk over: it is far too short for the moat, tips off the bank
  # into the water and floats away.
  fail Plank
    walk Hero to -4.3,-3 in 0.5
    + steps in 0.5
    appear Plank in 0.05
    move Hero to -3.3,-3 in 0.8 playing push
    + move Plank by 1,0 in 0.8
    + sound Creak
    move Plank by 0.9,0 in 0.4 ease OutSine
    + anim Hero point
    rotate Plank to -35 in 0.35 ease InQuad
    + move Plank by 0.45,-0.3 in 0.35 ease InQuad
    + anim Hero surprised
    move Plank to -0.3,-3.35 in 0.3 ease InQuad
    + rotate Plank to -5 in 0.3
    show Splash in 0.05
    + place Splash at -0.4,-3.3
    + sound Splash
    move Plank to -0.1,-3.22 in 0.4 ease OutSine
    + rotate Plank to 0 in 0.4
    move Plank to 0.8,-3.22 in 2 ease InOutSine
    + sad Hero
