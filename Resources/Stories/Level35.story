# Level 35: the royal hedge maze. Out of the dungeon the girl goes into the king's
# maze: she follows the butterflies down the right path, fetches the gardener a
# ladder for the rabbit's ears, walks past the topiary dragon's spray under an
# umbrella and finds the hidden gate the statue points to; beyond it the sea and a
# dark lighthouse, where the Crow flies.
use Common
save her

cast
  Girl      hero   skin Girl           at -4.3,-3     scale 0.8          order 20
  Gardener  court  skin CourtGardener  at 1.2,-3      scale 0.9,0.9      order 18  hidden
  Crow      crow                       at -7.5,7      scale 0.45,0.45    order 24

# Pictures are centred on where they stand (the gate on its hinge, the spray on the
# dragon's mouth, the umbrella on its grip).
props
  Background  sprite bg  at 0,0                  order 0
  ArchWall               at 0,-2.5               order 8
  Hedge                  at 0,-2.5               order 8   hidden
  ExitView               at 4.2,-1.0             order 9   hidden
  Gate                   at 3.4,-2.5             order 10  hidden
  Butterfly1  sprite butterfly   at 0.0,-0.9     order 22
  Butterfly2  sprite butterfly2  at 0.6,-0.4     order 22
  Bees                   at 3.2,-1.4             order 22  hidden
  Rabbit                 at 2.45,-2.6            order 12  hidden
  RabbitTrim  sprite rabbittrim  at 2.45,-2.6    order 12  hidden
  Ladder                 at 1.65,-1.4            order 15  hidden
  Shears                 at 1.85,-1.55  turn 25  order 21  hidden
  Chair                  at 1.2,-2.54            order 17  hidden
  Bow                    at -0.05,-0.95          order 22  hidden
  Dragon                 at 2.0,-2.6             order 12  hidden
  Spray                  at 0.49,-0.37           order 21  hidden
  Umbrella   sprite umbrellaup  at -2.55,-1.6    order 22  hidden
  Ball                   at -2.5,-1.7            order 22  hidden
  Bucket                 at -1.9,-2.0            order 22  hidden
  Fountain               at 0.4,-2.6             order 12  hidden
  Cup                    at -1.25,-1.65          order 22  hidden
  Coin                   at -2.6,-1.7            order 22  hidden
  Frog                   at 1.0,-2.6             order 11  hidden
  Feather                at 3.0,1.8              order 24  hidden
  Splash     group       at -1.9,-2.9                       hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Drops      group       at -2.5,-0.6                       hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Dust       group       at 0.8,-3.0                        hidden
    component ParticleEffect effect=Effects/Dust
  BumpStars  group       at 0.5,-1.2                        hidden
    component ParticleEffect effect=Effects/Stars
  Glint      group       at 2.1,0.9                         hidden
    component ParticleEffect effect=Effects/Sparkle

places
  start    -4.3,-3
  fork     -1.3,-3
  enter    -4.3,-3
  wait     -2.5,-3
  far      4.4,-3

# First play: the girl comes out among the hedges; the Crow flies over the maze,
# laughing.
story intro
  place Girl at -6.6,-3
  walk Girl to start in 1.4
  + steps in 1.4
  move Crow to 7.5,7.5 in 2.4 playing fly
  + sound Caw after 0.8
  + anim Girl point after 0.4
  anim Girl think

story action
  cheer Girl
  anim Girl idle for 0.2

level intro
  anim Girl idle for 0.5
  + music Adventure vol 0.55
  + place Girl at start
  + place Crow at -7.5,7

# Three paths into the maze; butterflies flutter at the middle one.
stage fork
  intro
    reset
    + hide BumpStars
    walk Girl to fork in 1.2
    + steps in 1.2
    + sound Birds
    move Butterfly1 to 0.3,-0.5 in 0.6 ease InOutSine
    + move Butterfly2 to 0.2,-1.0 in 0.6 ease InOutSine
    move Butterfly1 to 0.0,-0.9 in 0.6 ease InOutSine
    + move Butterfly2 to 0.6,-0.4 in 0.6 ease InOutSine
    anim Girl think

  # The butterflies know the way: she follows them down the middle path.
  pass Butterflies picture opt_mazebutterfly fade
    move Butterfly1 Butterfly2 to 0.2,-1.6 in 0.8 ease InSine
    + walk Girl to 0.2,-3 in 0.8
    + sound Chime
    hide Butterfly1 Butterfly2 in 0.05
    move Girl to 0.2,-2.6 in 0.6
    + scale Girl to 0.6 in 0.6
    + fade Girl to 0 in 0.6

  # The left path is a dead end: she comes back out dizzy.
  fail Left picture opt_mazeleft
    walk Girl to -2.8,-3 in 0.5
    move Girl to -2.8,-2.6 in 0.5
    + scale Girl to 0.6 in 0.5
    + fade Girl to 0 in 0.5
    wait 0.8
    + repeat Step 4 in 0.8 vol 0.6
    move Girl to -2.8,-3 in 0.5
    + scale Girl to 0.8 in 0.5
    + fade Girl to 1 in 0.5
    show BumpStars in 0.05
    + place BumpStars at -2.8,-0.8
    anim Girl think
    sad Girl

  # The right path has a beehive: the bees chase her back out.
  fail Right picture opt_mazeright
    walk Girl to 3.2,-3 in 1.4
    + steps in 1.4
    move Girl to 3.2,-2.6 in 0.5
    + scale Girl to 0.6 in 0.5
    + fade Girl to 0 in 0.5
    wait 0.4
    show Bees in 0.05
    + place Bees at 3.2,-1.4
    + place Girl at 3.2,-3 scale -0.8,0.8
    fade Girl to 1 in 0.2
    move Girl to -3.2,-3 in 1.2 playing run
    + move Bees to -2.6,-0.8 in 1.3
    + anim Girl scared for 1.2 track1 face/scared
    + repeat Squeak 4 in 1.2
    anim Girl scared for 1 track1 face/scared

# The gardener hops and hops, but his shears can't reach the rabbit's ears.
stage gardener
  intro
    reset
    + hide ArchWall Butterfly1 Butterfly2 Bees BumpStars
    + show Hedge Rabbit Gardener Shears
    + place Girl at enter
    + fade Girl to 1 in 0.01
    walk Girl to wait in 1
    + steps in 1
    jump Gardener to 1.2,-3 height 0.5 in 0.4
    + jump Shears to 1.85,-1.55 height 0.5 in 0.4
    + sound Boing
    jump Gardener to 1.2,-3 height 0.5 in 0.4
    + jump Shears to 1.85,-1.55 height 0.5 in 0.4
    + sound Boing
    anim Gardener idle for 1 track1 face/sad
    + anim Girl think

  # A ladder: he climbs up and trims the ears, and the path is hers.
  pass Ladder fade
    grow Ladder in 0.3
    + sound Thud
    move Gardener to 1.65,-1.3 in 1.2 playing climb
    + move Shears to 2.3,0.15 in 1.2
    + rotate Shears to 40 in 1.2
    hide Rabbit in 0.05
    + show RabbitTrim
    + repeat Squeak 3 in 0.6
    + show Glint
    + place Glint at 2.45,0.5
    anim Gardener wave
    + anim Girl idle for 0.6 track1 face/happy
    walk Girl to far in 2.4
    + steps in 2.4

  # Asking him: he turns round and snips her bow off.
  fail Hand
    walk Girl to 0.0,-3 in 0.8
    + steps in 0.8
    anim Girl point
    place Gardener at 1.2,-3 scale -0.9,0.9
    + place Shears at 0.55,-1.05 turn 155
    + anim Gardener surprised
    show Bow in 0.05
    + sound Squeak
    move Bow to 0.1,-2.9 in 0.6 ease InQuad
    + rotate Bow to 120 in 0.6
    anim Girl surprised
    anim Girl cry

  # Running past: she bumps into him and they both land on the grass.
  fail Sneakers
    move Girl to 0.2,-3 in 0.5 playing run
    show BumpStars in 0.05
    + place BumpStars at 0.8,-1.2
    + sound Thud
    + shake 0.12 in 0.3
    place Gardener at 1.2,-3 scale -0.9,0.9
    + place Shears at 0.55,-1.55 turn 155
    move Girl to -0.6,-3 in 0.3
    + anim Girl sit for 0.3
    + anim Gardener fall
    + jump Shears to 4.3,-2.9 height 1.4 in 0.7
    + rotate Shears to 200 in 0.7
    show Dust in 0.05
    + place Dust at 0.2,-3
    anim Girl sit for 1.2 track1 face/sad

  # A chair to stand on: still far too low for the ears, and it tips him over.
  fail Chair
    appear Chair in 0.05
    + sound Thud
    jump Gardener to 1.2,-2.5 height 0.6 in 0.5
    + jump Shears to 1.85,-1.05 height 0.6 in 0.5
    + sound Boing
    rotate Shears to 45 in 0.2
    + sound Squeak
    rotate Shears to 25 in 0.2
    rotate Shears to 45 in 0.2
    + sound Squeak
    rotate Shears to 25 in 0.2
    + anim Gardener idle for 0.4 track1 face/sad
    rotate Chair to 10 in 0.2
    + sound Creak
    rotate Chair to -10 in 0.25
    + anim Girl surprised
    move Shears to -4.6,2.6 in 0.45 ease OutSine
    + rotate Chair to -80 in 0.3 ease InQuad
    + move Chair by 0.3,-0.15 in 0.3 ease InQuad
    + jump Gardener to 0.7,-3 height 0.3 in 0.4
    + rotate Shears to 200 in 0.4
    + jump Girl to -3.0,-3 height 0.3 in 0.3
    anim Gardener fall
    + move Shears to -4.55,-2.95 in 0.5 ease InSine
    + rotate Shears to 380 in 0.5
    + show Dust
    + place Dust at 0.7,-3
    + sound Thud
    + shake 0.1 in 0.3
    show BumpStars in 0.05
    + place BumpStars at -1.4,-2.1
    sad Girl

# The topiary dragon sprays water across the path whenever someone comes near.
stage dragon
  intro
    reset
    + hide ArchWall Butterfly1 Butterfly2 Bees Rabbit RabbitTrim Ladder Gardener Shears Glint
    + show Hedge Dragon
    + place Girl at enter
    walk Girl to -3.0,-3 in 1
    + steps in 1
    show Spray in 0.05
    + place Spray scale 0.2
    + sound Splash
    scale Spray to 1 in 0.3 ease OutSine
    show Splash in 0.05
    + place Splash at -1.9,-2.9
    + sound Waves
    wait 0.8
    hide Spray Splash in 0.05
    anim Girl surprised

  # Under an umbrella the spray just drums on top, and she walks on through.
  pass Umbrella fade
    appear Umbrella in 0.05
    + sound Pop
    show Spray in 0.05
    + place Spray scale 1
    + sound Waves
    move Girl to -0.8,-3 in 1.2 playing walk
    + move Umbrella to 0.75,-1.6 in 1.2
    + show Drops after 0.4
    + place Drops at -1.3,-0.4
    move Girl to far in 2
    + move Umbrella to 4.95,-1.6 in 2
    + steps in 2
    hide Spray Umbrella Drops in 0.05
    cheer Girl

  # A ball to plug its mouth: the water pushes it out and soaks her.
  fail Ball
    appear Ball in 0.05
    anim Girl throw
    + jump Ball to 0.45,-0.35 height 1.2 in 0.6 after 0.3
    + sound Whoosh after 0.3
    shake Dragon 0.08 in 0.8
    + repeat Bubble 1 in 0.8
    jump Ball to -4.6,-3 height 1.5 in 0.7
    + sound Pop
    + show Spray
    + place Spray scale 1.2
    show Splash in 0.05
    + place Splash at -2.5,-1.6
    + sound Splash
    anim Girl scared for 1 track1 face/scared
    hide Spray in 0.05
    sad Girl

  # A bucket to catch the water: it fills in a moment and knocks her over.
  fail Bucket
    walk Girl to -2.2,-3 in 0.6
    appear Bucket in 0.05
    show Spray in 0.05
    + place Spray scale 1
    + sound Waves
    anim Girl push for 0.8
    show Splash in 0.05
    + place Splash at -1.9,-2.0
    + sound Splash
    + hide Bucket
    anim Girl sit for 0.3
    + move Girl to -2.7,-3 in 0.3
    + show Dust
    + place Dust at -2.7,-3
    hide Spray in 0.05
    anim Girl sit for 1.2 track1 face/sad

# The fountain in the middle of the maze; its statue points at the hedge.
stage fountain
  intro
    reset
    + hide ArchWall Butterfly1 Butterfly2 Bees Rabbit RabbitTrim Ladder Gardener Shears Glint Dragon Spray Umbrella Drops Splash Dust
    + show Hedge Fountain Gate ExitView
    + place Girl at enter
    walk Girl to -2.5,-3 in 1
    + steps in 1
    + repeat Drip 3 in 1.4 vol 0.6
    anim Girl think
    + show Glint
    + place Glint at 2.2,0.9

  # The statue's hand shows the way: behind the hedge it points at is a gate, and
  # beyond it the sea and a dark lighthouse, where the Crow is flying.
  pass Finger
    anim Girl point
    + hide Glint
    walk Girl to 3.0,-3 in 2
    + steps in 2
    anim Girl push
    + sound Door
    scale Gate to 0.1,1 in 0.6 ease OutSine
    + sound Creak
    cheer Girl
    + place Crow at -7.5,7
    move Crow to 4.3,0.0 in 2.4 playing fly
    + sound Caw after 1.4
    + anim Girl point after 0.4
    anim Girl general/win3

  # A drink from the fish: it squirts her in the face.
  fail Cup
    walk Girl to -1.7,-3 in 0.6
    appear Cup in 0.05
    anim Girl idle for 0.4
    show Drops in 0.05
    + place Drops at -1.25,-1.0
    + sound Splash
    anim Girl surprised
    + hide Cup
    anim Girl scared for 0.8 track1 face/scared
    sad Girl

  # A coin for a wish: a frog pops up with it and hops off.
  fail Coin
    appear Coin in 0.05
    anim Girl throw
    + jump Coin to 1.0,-2.75 height 1.4 in 0.7 after 0.3
    show Splash in 0.05
    + place Splash at 1.0,-2.75
    + hide Coin
    + sound Splash
    show Frog in 0.05
    + place Frog at 1.0,-2.9
    move Frog to 1.0,-2.45 in 0.3 ease OutBack
    + sound Squeak
    jump Frog to 3.4,-3.1 height 1 in 0.6
    + sound Boing
    anim Girl think
    sad Girl
