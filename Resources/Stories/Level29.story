# Level 29: the moon. The lightning's map pointed at the moon, where the Crow hid
# a piece of the golden egg's shell. The girl fills the rocket with fuel, presses
# the big red button, crosses the floaty moon dust in heavy iron boots and climbs
# down a rope into the crater for the glinting piece; a parachute brings her back
# down to earth over a garden where everything is huge.
use Common
save her

# Where things stand: the rocket's foot at x 1.45 on the pad (its body x 0.53..2.37,
# fins to 3.0, the window's centre 3.3 up, the fuel cap on the left fin at 0.28,-2.17),
# the gantry's ladder at x -0.65 up to its platform at y -1.2, which reaches the
# rocket's side. On the moon the ground is at y -0.6, the rocket lands at x -3; the
# crater's lips are at x 1.2 and 4.0, its floor at y -3.6 about x 2.7.
cast
  Hero   hero   skin Zeraz  at -3.6,-3   scale 0.7         order 20
  Girl   hero   skin Girl   at -0.45,-3  scale 0.7         order 20
    component SortingGroup sortingOrder=20          # she climbs out in front of the rocket
  Crow   crow   skin Egg    at -7,6      scale 0.5,0.5     order 24  hidden

props
  Background  sprite bg  at 0,0                  order 0
  Moon                   at -1.6,5.4             order 1
  Earth                  at 3.0,6.2              order 1   hidden
  Field                  at 0,-6.7               order 10
  MoonGround             at 0,-6.4               order 10  hidden
  Garden                 at 0,0                  order 18  hidden
  Gantry                 at -0.45,-1.6           order 11
  Ship        group      at 0,0                                             # the rocket flies as one
    Cabin     sprite cabin   at 1.45,-0.2        order 12
    Flame                at 1.45,-2.88           order 11  hidden           # hangs from the nozzle
    Panel                at 1.57,-0.1            order 21
    Rocket               at 1.45,-0.2            order 22                   # foot at y -3
    Hatch                at 0.87,0.3             order 23                   # hinged at the window's left
    Gauge                at 1.45,-0.75           order 23
    Needle               at 1.45,-0.75  turn 60  order 24                   # empty
  FuelCan  sprite moonfuelcan  at 0.05,-1.9  order 23  hidden
  WateringCan            at 0.0,-1.9     order 23  hidden
  Soda     sprite moonsoda  at 0.05,-1.9  order 23  hidden
  Torch                  at 0.15,-2.1    turn -20 order 23  hidden
  Boots                  at -1.4,-0.42           order 26  hidden           # on her feet
  Balloon                at -1.05,1.2            order 19  hidden           # its string in her hand
  Spring                 at 0.75,-0.65           order 19  hidden
  Flag                   at -0.05,0.4            order 15  hidden  flip     # its foot at 0.35,-0.6
  Rope                   at 0.35,-0.6            order 16  hidden           # tied to the flag's foot
  Magnet                 at 1.1,0.4              order 27  hidden
  Shell                  at 2.6,-3.35            order 15  hidden
  Parachute              at 0,10.8               order 21  hidden
  # particle effects: "show" plays one where it stands
  Dust     group         at 1.45,-3                          hidden
    component ParticleEffect effect=Effects/Dust
  Smoke    group         at 1.45,-3.0                        hidden
    component ParticleEffect effect=Effects/SmokePuff
  Splash   group         at 1.45,-2.9                        hidden
    component ParticleEffect effect=Effects/Splash
  Fizz     group         at 1.45,-2.95                       hidden
    component ParticleEmitter looping=true rate=45 maxParticles=50 shape=Line shapeSize=[0.5,0] direction=90 spread=150 speed=[1.5,3] lifetime=[0.4,0.8] size=[0.12,0.26] gravity=[0,-4] sprite=Art/Effects/bubble.svg sortingOrder=24
  Glint    group         at 2.6,-5.75                        hidden
    component ParticleEffect effect=Effects/Sparkle
  Bump     group         at 1.45,0.7                         hidden
    component ParticleEffect effect=Effects/Stars

places
  zeraz      -3.6,-3
  cap        -0.45,-3       # beside the fuel cap
  ladder     -0.65,-3       # the gantry's ladder
  platform   -0.65,-1.2
  armend     0.4,-1.2
  seat       1.45,-1.2      # in the cabin, her face at the window
  landed     -1.4,-0.6      # out on the moon
  rim        0.75,-0.6      # the crater's near lip
  hover      3.0,1.8        # the Crow over the crater

# ---- the map points at the moon -------------------------------------------------
story intro
  place Girl at cap
  + show Crow
  + place Crow at -7,4.6 scale 0.5,0.5
  move Crow to 6.8,6.6 in 3 playing fly ease InOutSine
  + sound Caw after 1.2
  + anim Girl point after 0.8
  + anim Hero surprised after 0.5
  hide Crow
  + anim Hero think
  + sound Chime

story action
  anim Girl point
  cheer Girl
  + anim Hero general/win3

level intro
  anim Girl idle for 0.5
  + music Adventure vol 0.6
  + place Girl at cap
  + place Hero at zeraz

# ---- the fuel ---------------------------------------------------------------------
stage fuel
  intro
    reset
    anim Girl think
    + anim Hero idle for 1.6 track1 face/thinking
    + sound Tick after 0.4
    rotate Ship/Needle to 56 in 0.2
    rotate Ship/Needle to 60 in 0.2

  # Rocket fuel: the gauge swings to full and the rocket hums.
  pass FuelCan  picture opt_moonfuelcan
    appear FuelCan in 0.2
    + sound Pop
    rotate FuelCan to -50 in 0.4 ease OutSine
    anim Girl push for 1.4
    + repeat Bubble 2 in 1.4
    + rotate Ship/Needle to -60 in 1.4 ease InOutSine
    hide FuelCan in 0.05
    + show Glint
    + place Glint at 1.45,-0.75
    + sound Sparkle
    cheer Girl
    + anim Hero general/win7

  # Water only runs out of the nozzle: the engine coughs and drips.
  fail WateringCan
    appear WateringCan in 0.2
    rotate WateringCan to -40 in 0.4 ease OutSine
    anim Girl push for 0.8
    + repeat Drip 2 in 0.8
    show Splash in 0.05
    + hide WateringCan
    + sound Splash
    + shake Ship 0.06 in 0.6
    anim Girl surprised
    + anim Hero surprised
    sad Girl

  # Fizzy pop: the engine only fizzes and hiccups, and the gauge drops back to empty.
  fail Soda  picture opt_moonsoda
    appear Soda in 0.2
    + sound Pop
    rotate Soda to -60 in 0.4 ease OutSine
    anim Girl push for 0.8
    + repeat Bubble 2 in 0.8
    + rotate Ship/Needle to 20 in 0.8 ease OutSine
    hide Soda in 0.05
    + show Fizz
    move Ship by 0,0.25 in 0.15 ease OutQuad
    + sound Boing
    + anim Girl surprised
    + anim Hero surprised
    move Ship by 0,-0.25 in 0.15 ease InQuad
    + rotate Ship/Needle to 60 in 0.6 ease InQuad
    + sound Thud
    move Ship by 0,0.15 in 0.12 ease OutQuad
    + sound Boing
    move Ship by 0,-0.15 in 0.12 ease InQuad
    + sound Thud
    hide Fizz in 0.05
    sad Girl
    + anim Hero idle for 1 track1 face/sad

  # A flame on an empty engine: a puff of smoke in her face.
  fail Torch
    appear Torch in 0.2
    move Torch to 0.7,-2.7 in 0.5 ease OutSine
    show Smoke in 0.05
    + hide Torch
    + sound Thud
    + shake 0.12 in 0.4
    jump Girl to -1.3,-3 height 0.4 in 0.5
    + anim Girl surprised
    + anim Hero scared for 0.8 track1 face/scared
    sad Girl

# ---- lift-off -----------------------------------------------------------------------
stage liftoff
  intro
    reset
    + hide Glint
    walk Girl to ladder in 0.4
    climb Girl to platform in 1.2
    + repeat StepWood 3 in 1.2
    walk Girl to seat in 1.2
    + repeat StepWood 3 in 0.6
    anim Girl idle for 0.3
    anim Girl think
    + anim Hero wave

  # The big red button: a countdown, fire under the rocket, and away it goes.
  pass RedButton  picture opt_moonredbutton
    anim Girl point
    wait 1.5
    + repeat Tick 3 in 1.5
    show Ship/Flame in 0.05
    + place Ship/Flame scale 0.3
    scale Ship/Flame to 1 in 0.4 ease OutBack
    + show Smoke
    + place Smoke at 1.45,-3.2 scale 2
    + sound Fire
    + shake 0.15 in 0.6
    move Ship Girl by 0,16 in 2.4 ease InQuad
    + sound Rumble
    + sound Whoosh after 0.6
    + anim Hero general/win3 after 0.4
    cheer Hero

  # The green button only gives a hop: the rocket thumps back on the pad.
  fail GreenButton  picture opt_moongreenbutton
    anim Girl point
    show Ship/Flame in 0.05
    + place Ship/Flame scale 0.3
    + sound Boing
    move Ship Girl by 0,0.6 in 0.3 ease OutQuad
    hide Ship/Flame in 0.05
    move Ship Girl by 0,-0.6 in 0.25 ease InQuad
    show Dust in 0.05
    + show Bump
    + sound Thud
    + shake 0.15 in 0.4
    anim Girl surprised
    + anim Hero surprised
    sad Girl

  # The lever opens the hatch: she tumbles out onto the pad.
  fail Lever  picture opt_moonlever
    anim Girl point
    rotate Ship/Hatch to 140 in 0.3 ease OutBack
    + sound Creak
    + order Girl 25
    jump Girl to 0.1,-3 height 0.6 in 0.7
    + anim Girl fall
    show Dust in 0.05
    + place Dust at 0.1,-3
    + sound Thud
    + anim Hero surprised
    anim Girl fail

# ---- on the moon --------------------------------------------------------------------
stage moon
  intro
    reset
    + hide Field Gantry Moon Hero Smoke
    + show MoonGround Earth Shell
    + music Night vol 0.6
    + place Ship at -4.45,12
    + place Girl at -3,10.8
    move Ship Girl by 0,-9.6 in 2.2 ease OutQuad
    + repeat Fire 1 in 2.2 vol 0.6
    hide Ship/Flame in 0.05
    + show Dust
    + place Dust at -3,-0.6
    + sound Thud
    rotate Ship/Hatch to 140 in 0.3 ease OutBack
    + sound Creak
    + order Girl 25
    jump Girl to landed height 1.6 in 1.8 ease InOutSine
    + anim Girl surprised
    + sound SlideUp
    anim Girl think
    + hide Dust

  # Heavy boots keep her feet on the dust: step by step to the crater.
  pass Boots  picture opt_moonboots
    appear Boots in 0.2
    + sound Pop
    anim Girl idle for 0.3
    + sound Thud
    walk Girl to rim in 2.4 speed 0.7
    + move Boots to 0.75,-0.42 in 2.4
    + repeat Thud 4 in 2.4 vol 0.5
    cheer Girl

  # Running shoes: one step and she floats up and up, and comes down on her bottom.
  fail Sneakers
    anim Girl run for 0.4
    jump Girl to -0.6,-0.6 height 4.5 in 3.2 ease InOutSine
    + anim Girl surprised
    + sound SlideUp
    + sound SlideDown after 1.8
    show Dust in 0.05
    + place Dust at -0.6,-0.6
    + sound Thud
    anim Girl sit track1 face/sad

  # A balloon lifts her right off the moon, then pops; she drifts down again.
  fail Balloon
    appear Balloon in 0.2
    + sound Pop
    move Girl Balloon by 0,4.5 in 2.4 ease InSine
    + anim Girl scared for 2.4
    hide Balloon in 0.05
    + sound Pop
    + show Bump
    + place Bump at -1.0,5.6
    move Girl by 0,-4.5 in 2.6 ease InOutSine
    + anim Girl fail for 2.6
    + sound SlideDown after 1.8
    show Dust in 0.05
    + place Dust at landed
    + sound Thud
    sad Girl

# ---- the crater -----------------------------------------------------------------
stage crater
  intro
    reset
    grow Flag in 0.4
    + sound Thud
    show Crow in 0.05
    + place Crow at 7,3 scale -0.5,0.5
    + show Glint
    + place Glint at 2.6,-3.35
    move Crow to hover in 1.6 playing fly ease OutSine
    + sound Sparkle
    anim Crow caw
    + sound Caw
    anim Girl think
    + anim Crow flap for 1.6

  # A rope tied to the flag: down the wall, the piece in her hand, and back up.
  pass Rope
    show Rope in 0.05
    + place Rope scale 1,0.05
    scale Rope to 1 in 0.6 ease OutSine
    + sound Whoosh
    climb Girl to 1.45,-1.9 in 1
    + move Boots to 1.45,-1.72 in 1
    climb Girl to 1.95,-3.3 in 1
    + move Boots to 1.95,-3.12 in 1
    walk Girl to 2.45,-3.6 in 0.5
    + move Boots to 2.45,-3.42 in 0.5
    move Shell to 2.6,-1.55 in 0.4 ease OutBack
    + sound Coin
    + anim Girl cheer
    + anim Crow react
    + sound Caw
    anim Crow fly-off
    + hide Glint
    move Crow to 7.5,8 in 1.4 playing fly
    + climb Girl to 1.45,-1.9 in 1.4
    + move Boots to 1.45,-1.72 in 1.4
    + move Shell to 1.6,0.15 in 1.4
    fadescreen in 1
    + hide MoonGround Earth Ship Flag Rope Boots Shell after 0.45
    + show Garden Parachute after 0.45
    + place Girl at 0,8 after 0.45
    + music Jungle vol 0.6 after 0.45
    move Girl Parachute by 0,-11 in 3.4 ease OutSine
    + sound Wind
    hide Parachute in 0.05
    + show Dust
    + place Dust at 0,-3
    cheer Girl

  # A magnet only grabs what is iron: it swings back and clamps onto her boots.
  fail Magnet
    appear Magnet in 0.2
    move Magnet to 1.6,-2.0 in 0.6 ease OutSine
    + sound Whoosh
    move Magnet to 0.85,-0.35 in 0.3 ease InQuad
    + sound Knock
    anim Girl pull for 1.2 track1 face/surprised
    + anim Crow caw
    + sound Caw
    sad Girl

  # A spring: she sails right over the crater and lands on its far side.
  fail Spring
    appear Spring in 0.2
    + sound Boing
    jump Girl to 4.45,-0.55 height 3 in 2.4 ease InOutSine
    + jump Boots to 4.45,-0.37 height 3 in 2.4 ease InOutSine
    + anim Girl surprised
    + hide Spring after 0.3
    show Dust in 0.05
    + place Dust at 4.45,-0.55
    + sound Thud
    anim Crow caw
    + sound Caw
    sad Girl
