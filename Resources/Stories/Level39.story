# Level 39: the Crow's fortress. The girl gets the magpies away from its gate with a
# mirror, crosses the thorns of its yard on stilts, steps over the trap in its hall,
# climbs the rope of its keep in gloves and plays the owl on its roof to sleep; the
# Crow flies off with the egg, home, to the tower where the story began.
use Common
save her

cast
  Girl   hero   skin Girl   at -6.4,-3   scale 0.8           order 20
  Crow   crow   skin Egg    at -7.4,6.4  scale 0.55,0.55     order 21  hidden

# Each stage is a place of its own: its set is shown by its intro.
props
  Background  sprite bg  at 0,0                     order 0
  Gate        group      at 0,0
    Gateway                at 1.5,-1.35             order 7
    Portcullis             at 1.5,1.55              order 8            # raised; down it stands at 1.5,-1.35
    GateWall               at 0,0.46                order 9            # the arch spans x 0.3..2.7, up to y 0.24
    Magpie1   sprite magpie  at 0.5,-2.26  flip     order 13
    Magpie2   sprite magpie  at 2.5,-2.26  flip     order 13
  Yard        group      at 0,0                                  hidden
    YardDoor               at 4.2,-1.95             order 8
    YardWall               at 0,1.46                order 9            # a doorway at x 3.45..4.95
    Thorns                 at 0,-2.29               order 12           # x -1.8..1.8, the thorns up to y -1.7
  Hall        group      at 0,0                                  hidden
    HallDoor  sprite yarddoor  at 4.2,-1.95         order 8
    HallWall  sprite yardwall  at 0,1.46            order 9
    Banner1   sprite banner    at -2.6,2.56         order 10
    Banner2   sprite banner    at 2.6,2.56          order 10
    Tile                   at 0.6,-2.79             order 11           # the loose one
    Coin                   at 0.5,-2.6              order 12           # the bait on it
    Chain                  at 0.6,8.8               order 21
    Cage                   at 0.6,1.04              order 21           # hangs over the tile; dropped, it stands at 0.6,-1.76
  Keep        group      at 0,0                                  hidden
    KeepWall               at 1.4,1.06              order 9            # its walk on top at y 4.6
    Rope                   at 1.7,0.96              order 10           # hangs at x 1.6
  Roof        group      at 0,0                                  hidden
    Moon                   at 3.4,2.3               order 1            # the Crow stands against it
    FarHome                at -2.4,-0.34            order 8            # the meadow's tower, far off
    Parapet                at 0,-2.14               order 9
    Turret                 at 3.7,-0.84             order 10           # its top at y 0.8
    Owl                    at 0.9,-0.28             order 12           # perched on the parapet
    OwlAsleep              at 0.9,-0.28             order 12  hidden
    OwlAngry               at 0.9,-0.28             order 12  hidden
  HandMirror  sprite handmirror  at -2.0,-1.7       order 22  hidden
  Bread                  at -2.0,-1.9               order 22  hidden
  Trumpet                at -2.0,-1.5   turn -20    order 22  hidden
  Broom                  at -1.7,-2.4   turn -25    order 22  hidden
  Stilts                 at -2.6,-2.0               order 19  hidden
  Spring                 at -2.6,-2.7               order 19  hidden
  Plank                  at -1.0,-1.95              order 21  hidden
  Gloves                 at 0.2,-1.6                order 22  hidden
  Ladder                 at 0.8,-1.0                order 11  hidden   # foot on the floor, top at y 1
  Flute                  at -1.6,-1.45  turn -30    order 22  hidden
  Torch                  at -1.6,-1.7   turn 20     order 22  hidden
  Drum                   at -1.5,-2.1               order 22  hidden
  Balloon                at 0.68,-1.14              order 22  hidden
  Feather                at 3.6,1.2                 order 22  hidden
  # particle effects: "show" plays one where it stands
  Glint       group      at -2.0,-1.7                            hidden
    component ParticleEffect effect=Effects/Sparkle
  BumpStars   group      at -0.6,-1.2                            hidden
    component ParticleEffect effect=Effects/Stars
  Dust        group      at 1.5,-3                               hidden
    component ParticleEffect effect=Effects/Dust
  Burst       group      at 0.6,-0.3     scale 0.5               hidden
    component ParticleEffect effect=Effects/SmokePuff

places
  offstage  -6.4,-3
  start     -3.8,-3
  facegate  -2.4,-3
  gatein    1.5,-3
  faceyard  -2.6,-3
  yardout   4.2,-3
  facekeep  0.2,-3
  ropefoot  1.6,-3
  keeptop   1.6,4.6
  faceowl   -2.1,-3
  turret    3.7,0.8
  farhome   -2.2,-0.4

# First play: the fortress on its cliff under the storm; the Crow flies over its
# wall with the egg, laughing, and the magpies at the gate chatter back.
story intro
  place Girl at offstage
  walk Girl to start in 1.6
  + steps in 1.6
  show Crow in 0.05
  + place Crow at -7.4,6.4
  move Crow to 7.6,4.8 in 3 playing fly
  + sound Caw after 1.2
  + anim Girl surprised after 0.4
  + jump Gate/Magpie1 to 0.5,-2.26 height 0.4 in 0.4 after 1.4
  + jump Gate/Magpie2 to 2.5,-2.26 height 0.4 in 0.4 after 1.6
  anim Girl think
  + hide Crow

story action
  anim Girl point
  cheer Girl
  anim Girl idle for 0.2

level intro
  anim Girl idle for 0.5
  + music Night vol 0.6
  + place Girl at start

stage gate
  intro
    reset
    + hide Crow
    walk Girl to facegate in 1.2
    + steps in 1.2
    jump Gate/Magpie1 to 0.5,-2.26 height 0.35 in 0.35
    + jump Gate/Magpie2 to 2.5,-2.26 height 0.35 in 0.35 after 0.15
    + repeat Squeak 3 in 0.6 vol 0.7
    anim Girl think

  # Magpies cannot resist a shiny thing: they hop off to the mirror and admire
  # themselves while she walks in under the portcullis.
  pass HandMirror fade
    appear HandMirror in 0.2
    + show Glint
    + sound Sparkle
    anim Girl throw
    + move HandMirror to -4.3,-2.8 in 0.6 ease OutSine after 0.2
    + rotate HandMirror to -80 in 0.6 after 0.2
    + move Glint to -4.3,-2.6 in 0.6 after 0.2
    jump Gate/Magpie1 to -3.6,-2.26 height 1.2 in 0.8
    + jump Gate/Magpie2 to -4.9,-2.26 height 1.4 in 0.9 after 0.2
    + sound Whoosh
    jump Gate/Magpie1 to -3.6,-2.26 height 0.3 in 0.3
    + jump Gate/Magpie2 to -4.9,-2.26 height 0.3 in 0.3 after 0.1
    + repeat Squeak 3 in 0.8 vol 0.6
    walk Girl to gatein in 1.6
    + steps in 1.6
    + jump Gate/Magpie1 to -3.6,-2.26 height 0.3 in 0.3 after 0.8
    cheer Girl
    fade Girl to 0 in 0.5

  # Bread: they gobble it up and stay right where they are, and peck at her.
  fail Bread
    appear Bread in 0.2
    anim Girl throw
    + move Bread to 1.6,-2.9 in 0.6 ease OutSine after 0.2
    rotate Gate/Magpie1 Gate/Magpie2 to 35 in 0.2
    + repeat Squeak 4 in 1.2 vol 0.7
    rotate Gate/Magpie1 Gate/Magpie2 to 0 in 0.2
    rotate Gate/Magpie1 Gate/Magpie2 to 35 in 0.2
    + hide Bread after 0.1
    rotate Gate/Magpie1 Gate/Magpie2 to 0 in 0.2
    walk Girl to -0.6,-3 in 1
    + steps in 1
    jump Gate/Magpie1 to -0.1,-1.8 height 0.8 in 0.5
    + sound Whoosh
    show BumpStars in 0.05
    + sound Squeak
    + anim Girl scared for 1 track1 face/scared
    move Girl to facegate in 0.6 playing run
    + jump Gate/Magpie1 to 0.5,-2.26 height 0.6 in 0.6
    sad Girl

  # A blast on the trumpet raises the alarm: the magpies shriek and the
  # portcullis slams shut.
  fail Trumpet
    appear Trumpet in 0.2
    anim Girl idle for 0.8 track1 face/happy
    + repeat SlideUp 2 in 0.8
    jump Gate/Magpie1 to 0.5,-2.26 height 1.6 in 0.7
    + jump Gate/Magpie2 to 2.5,-2.26 height 1.8 in 0.8
    + repeat Squeak 4 in 0.8
    + hide Trumpet after 0.3
    move Gate/Portcullis to 1.5,-1.35 in 0.3 ease InQuad
    show Dust in 0.05
    + sound Thud
    + shake 0.25 in 0.4
    + anim Girl scared for 1.2 track1 face/scared
    sad Girl

  # A broom to shoo them off: they hop over every sweep and scold her.
  fail Broom
    appear Broom in 0.2
    walk Girl to -1.6,-3 in 0.5
    + move Broom by 0.8,0 in 0.5
    + steps in 0.5
    rotate Broom to 20 in 0.25
    + sound Whoosh
    + jump Gate/Magpie1 to 0.5,-2.26 height 0.8 in 0.5
    rotate Broom to -25 in 0.25
    rotate Broom to 20 in 0.25
    + sound Whoosh
    + jump Gate/Magpie1 to 0.5,-2.26 height 0.8 in 0.5
    + jump Gate/Magpie2 to 2.5,-2.26 height 0.6 in 0.5
    rotate Broom to -25 in 0.25
    + repeat Squeak 4 in 0.8 vol 0.7
    anim Girl surprised track1 face/scared
    + hide Broom after 0.3
    sad Girl

stage yard
  intro
    reset
    + hide Gate HandMirror Glint
    + show Yard
    + place Girl at start
    + fade Girl to 1 in 0.01
    walk Girl to faceyard in 1
    + steps in 1
    anim Girl think

  # On stilts she strides over the thorns, high above their points.
  pass Stilts fade
    appear Stilts in 0.2
    + sound Pop
    jump Girl to -2.6,-2.1 height 0.5 in 0.5
    move Girl to 2.6,-2.1 in 2.6 playing walk speed 0.6
    + move Stilts by 5.2,0 in 2.6
    + repeat StepWood 6 in 2.6
    jump Girl to 3.4,-3 height 0.6 in 0.5
    + sound Thud after 0.4
    + hide Stilts after 0.2
    cheer Girl
    walk Girl to yardout in 0.7
    + steps in 0.7
    fade Girl to 0 in 0.4

  # A jump is not long enough: she lands in the middle of the thorns.
  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Girl to 0,-2.7 height 2 in 1
    + sound Boing
    + hide Spring after 0.3
    show BumpStars in 0.05
    + place BumpStars at 0,-1.1
    + sound Squeak
    + shake 0.15 in 0.3
    + anim Girl scared for 0.8 track1 face/scared
    jump Girl to faceyard height 1.2 in 0.8
    + sound SlideDown
    sad Girl

  # The plank reaches only halfway: it tips at its end and drops her in.
  fail Plank
    appear Plank in 0.2
    + sound Thud
    jump Girl to -1.8,-2.0 height 0.4 in 0.4
    walk Girl to -0.2,-2.0 in 1
    + steps in 1
    anim Girl surprised
    rotate Plank to -14 in 0.3 ease InQuad
    + move Girl to 0.2,-2.6 in 0.3 ease InQuad
    + sound Crack
    show BumpStars in 0.05
    + place BumpStars at 0.2,-1.0
    + sound Squeak
    + anim Girl scared for 0.8 track1 face/scared
    jump Girl to faceyard height 1.2 in 0.8
    + rotate Plank to 0 in 0.3
    sad Girl

stage hall
  intro
    reset
    + hide Yard
    + show Hall
    + place Girl at start
    + fade Girl to 1 in 0.01
    + show Glint
    + place Glint at 0.5,-2.6
    walk Girl to -2.2,-3 in 1
    + steps in 1
    + sound Sparkle
    anim Girl think

  # A loose tile under the cage, a coin on it for bait: she tiptoes up and steps
  # over it without a touch, and the cage stays up.
  pass Tiptoe fade
    move Girl to -0.4,-3 in 1.2 playing sneak
    jump Girl to 1.6,-3 height 0.8 in 0.9
    + sound Whoosh
    move Girl to 3.0,-3 in 1 playing sneak
    + hide Glint
    cheer Girl
    walk Girl to yardout in 0.6
    + steps in 0.6
    fade Girl to 0 in 0.4

  # Taking the bait rocks the tile: the cage drops over her.
  fail Coin
    walk Girl to 0.15,-3 in 1
    + steps in 1
    anim Girl pull
    + hide Hall/Coin Glint after 0.4
    + sound Coin after 0.4
    move Hall/Cage Hall/Chain by 0,-2.8 in 0.3 ease InQuad
    + sound Crack
    show Dust in 0.05
    + place Dust at 0.6,-3
    + sound Thud
    + shake 0.2 in 0.4
    + anim Girl scared for 1 track1 face/scared
    anim Girl cry

  # Running past, her foot lands on the loose tile and the cage drops on her.
  fail Runningshoes
    move Girl to 0.6,-3 in 0.7 playing run
    + repeat Step 3 in 0.7
    move Hall/Cage Hall/Chain by 0,-2.8 in 0.3 ease InQuad
    + sound Crack
    show Dust in 0.05
    + place Dust at 0.6,-3
    + sound Thud
    + shake 0.2 in 0.4
    + anim Girl surprised
    anim Girl cry

stage keep
  intro
    reset
    + hide Hall
    + show Keep
    + place Girl at start
    + fade Girl to 1 in 0.01
    walk Girl to facekeep in 1.2
    + steps in 1.2
    anim Girl think

  # In gloves the rope does not burn: she climbs it all the way to the top.
  pass Gloves fade
    appear Gloves in 0.2
    + sound Pop
    scale Gloves to 0.2 in 0.3
    + hide Gloves after 0.3
    walk Girl to ropefoot in 0.5
    climb Girl to keeptop in 3
    + repeat Creak 3 in 3 vol 0.6
    cheer Girl

  # Bare hands: halfway up the rope burns them, and she slides back down.
  fail Palms
    walk Girl to ropefoot in 0.5
    climb Girl to 1.6,0.6 in 1.6
    anim Girl scared for 0.4 track1 face/scared
    move Girl to ropefoot in 0.5 ease InQuad
    + anim Girl fail for 0.1
    + sound SlideDown
    show Dust in 0.05
    + sound Thud
    anim Girl cry

  # The ladder stops far below the top: she can only reach up, and climb down.
  fail Ladder
    grow Ladder in 0.4
    + sound Creak
    walk Girl to 0.8,-3 in 0.4
    climb Girl to 0.8,-0.2 in 1.6
    + repeat StepWood 4 in 1.6
    anim Girl point
    anim Girl surprised
    climb Girl to 0.8,-3 in 1.2
    sad Girl

  # A balloon to float up: it lifts her a hand's breadth, swells and pops.
  fail Balloon
    appear Balloon in 0.2
    + sound Bubble
    move Girl to 0.2,-2.5 in 1.2 ease InOutSine
    + move Balloon to 0.68,-0.64 in 1.2 ease InOutSine
    + anim Girl idle for 1.2 track1 face/happy
    scale Balloon to 1.4 in 0.6
    + anim Girl surprised track1 face/scared
    + repeat Squeak 2 in 0.6
    hide Balloon in 0.05
    + show Burst
    + place Burst at 0.68,0.3
    + sound Pop
    move Girl to facekeep in 0.3 ease InQuad
    show Dust in 0.05
    + place Dust at 0.2,-3
    + sound Thud
    anim Girl sit for 1.2 track1 face/sad

stage roof
  intro
    reset
    + hide Keep
    + show Roof Crow
    + place Girl at start
    + fade Girl to 1 in 0.01
    + place Crow at turret scale -0.55,0.55
    walk Girl to faceowl in 1.2
    + steps in 1.2
    anim Crow caw
    + sound Caw
    anim Girl think

  # A lullaby on the flute: the owl nods off, she tiptoes past, and the Crow
  # takes fright and flies off with the egg, far away, to the tower where it began.
  pass Flute
    appear Flute in 0.2
    anim Girl idle for 1.6 track1 face/happy
    + repeat Chime 1 in 1.6
    hide Roof/Owl in 0.05
    + show Roof/OwlAsleep
    + sound Snore
    + hide Flute
    move Girl to 2.4,-3 in 1.8 playing sneak
    anim Crow react
    + sound Caw
    + show Feather
    + place Feather
    anim Crow fly-off
    + move Feather to 3.0,-2.9 in 1.4 ease OutSine
    + rotate Feather to 40 in 1.4
    move Crow to farhome in 2.4 playing fly
    + scale Crow to -0.12,0.12 in 2.4
    + anim Girl point
    hide Crow in 0.05
    + sound Chime
    cheer Girl

  # The light wakes the owl at once: it flares up and knocks her back.
  fail Torch
    appear Torch in 0.2
    + show Glint
    + place Glint at -1.3,-1.4
    hide Roof/Owl in 0.05
    + show Roof/OwlAngry
    + sound SlideUp
    jump Roof/OwlAngry to -1.0,-1.5 height 0.6 in 0.4
    + hide Torch Glint after 0.2
    show BumpStars in 0.05
    + place BumpStars at -1.9,-1.0
    + sound Thud
    + shake 0.15 in 0.3
    move Girl to -3.4,-3 in 0.5 ease OutQuad
    + anim Girl fall
    anim Crow caw
    + sound Caw
    sad Girl

  # Drumming to scare it off only wakes it: it spreads its wings and chases her back.
  fail Drum
    appear Drum in 0.2
    anim Girl push for 1.2
    + repeat Knock 2 in 1.2
    hide Roof/Owl in 0.05
    + show Roof/OwlAngry
    + sound SlideUp
    + hide Drum
    jump Roof/OwlAngry to -0.9,-1.5 height 0.8 in 0.5
    + anim Girl scared for 1 track1 face/scared
    move Girl to -3.6,-3 in 0.8 playing run
    + jump Roof/OwlAngry to 0.9,-0.28 height 0.8 in 0.6 after 0.3
    anim Crow caw
    + sound Caw
    sad Girl
