# Level 40: home. The chase ends where it began, at the meadow tower of level 1, where
# the Crow has built its nest of shiny things on the roof. Zeraz pulls the one loose
# spoon out of the junk at the door, sweeps the marbles off the stairs, climbs the old
# ladder to the roof and wins the egg with a golden spoon; the girl catches it on a
# pillow as it hatches into a golden chick, and the Crow, spoon and all, joins the
# family photo in front of a tower with a garden and a flag.
use Common
save him

cast
  Hero   hero   skin Zeraz  at -6.5,-3   scale 0.85          order 20
  Girl   hero   skin Girl   at -7.3,-3   scale 0.8           order 19
  Crow   crow   skin Egg    at 2.6,4.95  scale -0.6,0.6      order 14

props
  Background  sprite bg  at 0,0                      order 0
  Outside     group      at 0,0
    Plank                  at -1.6,-2.95             order 11           # level 1's plank, still over the moat
    Tower                  at 2.6,1.0                order 10           # roof from y 3.8 to its peak 4.9; window x 2.0..3.2, y 1.2..2.7
    Nest                   at 2.6,5.3                order 12           # on the roof's peak
    Flag                   at 2.88,5.51              order 11  hidden   # on the peak, where the nest was
    Garden                 at -0.2,-2.5              order 12  hidden
    Garden2                at 5.3,-2.5               order 12  hidden
    # the junk piled against the door (x 2.1..3.1, up to y -1.44)
    Pot                    at 1.9,-2.62              order 21
    Wheel                  at 3.35,-2.48             order 21
    Kettle                 at 2.3,-1.84              order 22
    Frame                  at 3.25,-1.44  turn 10    order 21
    Cup                 at 2.6,-1.01              order 23
    Spoon                  at 2.45,-2.75  turn -20   order 24           # the loose one
  Inside      group      at 0,0                                 hidden
    Stairs                 at 0,0                    order 1            # treads from (-2.5,-3) to (3.5,4); the top room's door at x 3.9..5.2
    Marble1                at -1.25,-1.1             order 21
    Marble2                at -0.25,0.07             order 21
    Marble3                at 0.75,1.23              order 21
    Marble4                at 1.75,2.4               order 21
  Shovel                 at 1.0,-2.2    turn -30     order 22  hidden
  Broom                  at -2.7,-2.4   turn -25     order 22  hidden
  Magnet                 at -2.75,-1.7  turn -90     order 22  hidden
  Ladder                 at 1.15,0.6                 order 15  hidden   # foot on the grass, top at y 4.2
  Rope                   at 2.0,2.2                  order 22  hidden
  Spring                 at 2.6,1.38                 order 15  hidden
  GoldSpoon   sprite goldspoon  at 1.7,4.4  turn -30  order 22  hidden
  Net                    at 1.8,4.7     turn -20     order 22  hidden
  Egg                    at 2.85,5.35                order 13  hidden
  EggTop      sprite eggtop     at 2.85,5.35         order 13  hidden
  EggBottom   sprite eggbottom  at 2.85,5.35         order 13  hidden
  Chick                  at 4.1,0.1                  order 12  hidden
  Pillow                 at 4.1,-0.85                order 22  hidden   # held over her head
  Bucket                 at 4.1,-0.65                order 22  hidden
  Flash                  at 0,0                      order 30  hidden
  Photo                  at 0,0.33                   order 29  hidden   # its window centred on y 0.8
  # particle effects: "show" plays one where it stands
  Glint       group      at 2.45,-2.75                          hidden
    component ParticleEffect effect=Effects/Sparkle
  BumpStars   group      at 1.2,-1.0                            hidden
    component ParticleEffect effect=Effects/Stars
  Dust        group      at 3.0,-3                              hidden
    component ParticleEffect effect=Effects/Dust
  Splash      group      at -1.6,-3.1   scale 1.3               hidden
    component ParticleEffect effect=Effects/Splash

places
  offstage   -6.5,-3
  goff       -7.3,-3
  zdoor      0.7,-3
  gdoor      -0.2,-3
  door       2.6,-3
  zfoot      -3.4,-3
  gfoot      -4.4,-3
  stairfoot  -2.75,-3
  stairtop   3.25,4
  toproom    4.5,4
  window     2.6,1.2
  gyard      0.3,-3
  ladderfoot 1.2,-3
  laddertop  1.2,3.5
  nest       2.6,4.95
  slope      2.3,4.66
  eave       4.0,3.95
  catch      4.1,-3

# First play: the meadow and its tower as they were, but for a heap of junk at the
# door and a nest of shiny things on the roof; the Crow lands in it with the egg.
story intro
  place Hero at offstage
  + place Girl at goff
  + place Crow at -7,7.5
  walk Hero to zdoor in 2.6
  + walk Girl to gdoor in 2.6
  + steps in 2.6
  + move Crow to nest in 2.2 playing fly after 0.4
  + sound Whoosh after 1.6
  anim Crow caw
  + sound Caw
  + anim Hero surprised
  + anim Girl point
  anim Hero think
  + anim Crow idle for 1.6

story action
  anim Girl point
  cheer Hero
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music MainTheme vol 0.7
  + place Hero at offstage
  + place Girl at goff

stage door
  intro
    reset
    walk Hero to zdoor in 1.6
    + walk Girl to gdoor in 1.6
    + steps in 1.6
    show Glint in 0.05
    + sound Sparkle
    anim Hero think
    + anim Girl idle for 1.6 track1 face/thinking

  # The one loose spoon holds the heap up: out it comes, and the junk tumbles
  # away from the door while Zeraz jumps clear.
  pass Homecomingspoon fade
    walk Hero to 1.5,-3 in 0.6
    anim Hero pull
    + move Outside/Spoon to 1.2,-2.6 in 0.5 ease OutBack after 0.3
    + rotate Outside/Spoon to 0 in 0.5 after 0.3
    + hide Glint after 0.4
    jump Hero to 0.3,-3 height 0.7 in 0.5
    + jump Outside/Pot to 5.4,-2.62 height 1.2 in 0.8
    + move Outside/Wheel to 6.6,-2.48 in 1.2 ease OutSine
    + rotate Outside/Wheel to -540 in 1.2
    + jump Outside/Kettle to 3.95,-2.54 height 1.4 in 0.8
    + jump Outside/Frame to 4.7,-2.44 height 1.2 in 0.9
    + rotate Outside/Frame to -6 in 0.9
    + jump Outside/Cup to 4.6,-2.56 height 1.8 in 1
    + hide Outside/Spoon after 0.2
    + repeat Thud 3 in 1
    + anim Girl surprised
    show Dust in 0.05
    + shake 0.12 in 0.3
    cheer Hero
    + anim Girl general/win7
    walk Hero to door in 0.9
    + walk Girl to 1.8,-3 in 0.9
    + steps in 0.9
    fade Hero to 0 in 0.4
    + fade Girl to 0 in 0.4
    + sound Door

  # Digging at its foot: the heap caves in on him, kettle, cup and all.
  fail Shovel
    appear Shovel in 0.2
    + walk Hero to 1.0,-3 in 0.4
    anim Hero push for 1.2
    + repeat Step 4 in 1.2
    move Outside/Kettle to 1.15,-1.25 in 0.4 ease InQuad
    + rotate Outside/Kettle to -20 in 0.4
    + move Outside/Cup to 1.9,-2.56 in 0.5 ease InQuad
    + hide Shovel
    show BumpStars in 0.05
    + sound Thud
    + shake 0.15 in 0.3
    + anim Hero scared for 1 track1 face/scared
    + anim Girl scared for 1 track1 face/scared
    sad Hero

  # A push only sets the wheel rolling, straight at him.
  fail Pushhand
    walk Hero to 1.2,-3 in 0.4
    anim Hero push
    + rotate Outside/Cup Outside/Kettle to 8 in 0.3
    rotate Outside/Cup Outside/Kettle to -6 in 0.3
    + sound Creak
    move Outside/Wheel to 1.45,-2.48 in 0.6 ease InQuad
    + rotate Outside/Wheel to 300 in 0.6
    + anim Hero surprised
    show BumpStars in 0.05
    + place BumpStars at 0.7,-1.2
    + sound Thud
    + jump Hero to 0.55,-3 height 0.6 in 0.5
    anim Hero sit track1 face/sad
    + anim Girl idle for 1.4 track1 face/surprised

stage stairs
  intro
    reset
    + hide Outside Crow
    + show Inside
    + place Hero at zfoot
    + place Girl at gfoot
    + fade Hero to 1 in 0.01
    + fade Girl to 1 in 0.01
    anim Hero think
    + anim Girl idle for 1.6 track1 face/thinking
    + repeat Tick 2 in 0.6

  # The broom sweeps the marbles off every step: they roll down and away, and the
  # stairs are safe to climb.
  pass Broom fade
    appear Broom in 0.2
    + sound Pop
    rotate Broom to 20 in 0.3
    + sound Whoosh
    rotate Broom to -25 in 0.3
    + jump Inside/Marble1 to -5.2,-2.85 height 0.4 in 1.2 hops 3
    + jump Inside/Marble2 to -6.4,-2.85 height 0.5 in 1.5 hops 4
    + jump Inside/Marble3 to -7.2,-2.85 height 0.5 in 1.8 hops 5
    + jump Inside/Marble4 to -7.6,-2.85 height 0.6 in 2.1 hops 6
    + repeat Tick 8 in 2
    rotate Broom to 20 in 0.3
    rotate Broom to -25 in 0.3
    hide Broom in 0.05
    walk Hero to stairfoot in 0.4
    + walk Girl to zfoot in 0.4
    move Hero to stairtop in 2.6 playing walk
    + repeat StepWood 8 in 2.6
    + walk Girl to stairfoot in 0.4
    + move Girl to 2.4,3.0 in 2.2 playing walk after 0.4
    walk Hero to toproom in 0.6
    + move Girl to stairtop in 0.6 playing walk
    fade Hero to 0 in 0.4
    + fade Girl to 0 in 0.4
    + sound Door

  # On tiptoe, one step on a marble and his feet fly up: he slides all the way down.
  fail Tiptoe
    move Hero to -1.5,-1.25 in 1.4 playing sneak
    rotate Hero to 35 in 0.2
    + move Inside/Marble1 by 1.5,0 in 0.6
    + sound SlideUp
    move Hero to -1.9,-3 in 0.6 ease InQuad
    + anim Hero fall
    + rotate Hero to 0 in 0.3
    show BumpStars in 0.05
    + place BumpStars at -2.7,-2.5
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
    + anim Girl idle for 1 track1 face/scared

  # Running up takes him to the marbles faster: he skids and tumbles back down.
  fail Runningshoes
    move Hero to -0.4,0.05 in 1 playing run
    + repeat StepWood 4 in 1
    rotate Hero to -40 in 0.2
    + sound SlideUp
    jump Hero to -2.5,-3 height 0.8 in 0.7
    + rotate Hero to 0 in 0.5
    + anim Hero fall
    show Dust in 0.05
    + place Dust at -2.9,-3
    + sound Thud
    + shake 0.15 in 0.3
    sad Hero
    + anim Girl idle for 1 track1 face/scared

  # A magnet to pick the marbles up: they are glass and never stir, and he slips on
  # the first one.
  fail Magnet
    appear Magnet in 0.2
    + sound Pop
    shake Magnet 0.05,0.05 in 1
    + repeat Zap 2 in 1
    anim Hero think track1 face/thinking
    + hide Magnet after 0.4
    move Hero to -1.5,-1.25 in 1.2 playing walk
    + repeat StepWood 3 in 1.2
    rotate Hero to 35 in 0.2
    + move Inside/Marble1 by 1.5,0 in 0.6
    + sound SlideUp
    move Hero to -1.9,-3 in 0.6 ease InQuad
    + anim Hero fall
    + rotate Hero to 0 in 0.3
    show BumpStars in 0.05
    + place BumpStars at -2.7,-2.5
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
    + anim Girl idle for 1 track1 face/scared

stage roof
  intro
    reset
    + hide Inside
    + show Outside Crow
    + place Hero at window
    + place Girl at gyard
    + fade Hero to 1 in 0.01
    + fade Girl to 1 in 0.01
    anim Crow caw
    + sound Caw
    anim Hero point
    + anim Girl idle for 1.2 track1 face/thinking

  # Level 1's ladder again: the girl sets it up the tower, and from the window
  # Zeraz climbs on up to the roof.
  pass Ladder
    grow Ladder in 0.5
    + sound Creak
    + anim Girl push for 0.8
    jump Hero to 1.2,1.3 height 0.3 in 0.4
    climb Hero to laddertop in 1.6
    + repeat StepWood 4 in 1.6
    cheer Hero
    + anim Girl general/win3

  # A rope thrown up to the nest: the Crow snips it with its beak.
  fail Rope
    appear Rope in 0.2
    anim Hero throw
    + move Rope to 2.3,4.9 in 0.6 ease OutSine after 0.2
    anim Crow grab
    + sound Squeak
    move Rope to 1.9,-2.8 in 0.8 ease InQuad
    + rotate Rope to 180 in 0.8
    + sound SlideDown
    anim Crow caw
    + sound Caw
    + hide Rope
    sad Hero

  # A spring on the sill: he shoots up and bangs his head on the eaves.
  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to window height 0.7 in 0.6
    + sound Boing
    + show BumpStars after 0.3
    + place BumpStars at 2.6,3.9
    + sound Thud after 0.3
    + shake 0.15 in 0.3 after 0.3
    hide Spring in 0.05
    anim Hero sit track1 face/sad
    + anim Girl idle for 1.2 track1 face/surprised

stage crow
  intro
    reset
    anim Crow flap for 1
    + sound Caw
    anim Hero think

  # The shiniest thing of all: the Crow sets the egg down for the golden spoon.
  pass Homecominggoldenspoon
    appear GoldSpoon in 0.2
    + sound Sparkle
    + show Glint
    + place Glint at 1.7,4.4
    anim Crow react
    skin Crow default
    + show Egg
    + place Egg
    + sound Pop
    jump Crow to slope height 0.4 in 0.5
    anim Crow grab
    + move GoldSpoon to 2.42,4.74 in 0.4 after 0.5
    + rotate GoldSpoon to 10 in 0.4 after 0.5
    + hide Glint after 0.5
    anim Crow flap for 1
    + sound Caw
    + cheer Hero
    + anim Girl general/win7

  # A grab at the egg: the Crow flaps up out of reach and laughs.
  fail Hand
    anim Hero point
    + move Hero by 0.3,0 in 0.3
    anim Crow fly-off
    move Crow to 2.6,5.7 in 0.5 playing fly
    anim Crow caw
    + sound Caw
    + rotate Hero to -10 in 0.3
    move Crow to nest in 0.5 playing fly
    + move Hero by -0.3,-0.6 in 0.4 ease InQuad
    + rotate Hero to 0 in 0.4
    + sound SlideDown
    sad Hero

  # A swing of the net: the Crow hops aside, and the net lands on the junk in the nest.
  fail Net
    appear Net in 0.2
    rotate Net to 40 in 0.3
    + sound Whoosh
    + jump Crow to 3.4,4.31 height 0.6 in 0.5
    move Net to 2.6,5.4 in 0.3
    + rotate Net to 90 in 0.3
    anim Crow caw
    + sound Caw
    sad Hero
    + hide Net

stage egg
  intro
    reset
    shake Egg 0.08 in 0.6
    + sound Crack
    move Egg to eave in 1 ease InQuad
    + rotate Egg to -200 in 1
    + sound SlideDown
    + anim Hero surprised
    + anim Girl scared for 1 track1 face/scared
    rotate Egg to -170 in 0.3
    rotate Egg to -200 in 0.3

  # The girl runs under it with a pillow: the egg lands soft, cracks open, and out
  # comes a golden chick. Everyone gathers for the family photo, the Crow with its
  # spoon too, in front of a tower with a garden and a flag.
  pass Pillow
    move Girl to catch in 0.6 playing run
    + appear Pillow after 0.45
    move Egg to 4.1,-0.1 in 0.7 ease InQuad
    + rotate Egg to 0 in 0.7
    + sound SlideDown
    scale Pillow to 1.2,0.7 in 0.15
    + sound Boing
    scale Pillow to 1 in 0.2
    shake Egg 0.08 in 0.6
    + sound Crack
    hide Egg in 0.05
    + show EggTop EggBottom
    + place EggTop at 4.1,-0.1
    + place EggBottom at 4.1,-0.1
    jump EggTop to 5.0,-2.75 height 1 in 0.7
    + rotate EggTop to 160 in 0.7
    + show Chick
    + place Chick scale 0.1
    scale Chick to 1 in 0.5 ease OutBack
    + sound Pop
    + music Festive vol 0.6
    anim Girl general/win3
    + sound Cheer
    + climb Hero to ladderfoot in 1.2
    + move Crow to 0.5,-3 in 1.4 playing fly
    + scale Crow to 0.6,0.6 in 0.1
    + move GoldSpoon to 0.85,-2.8 in 1.4
    walk Hero to 1.7,-3 in 0.6
    + steps in 0.6
    + move Girl to 2.9,-3 in 0.6 playing walk
    + move Pillow to 3.9,-2.7 in 0.6
    + move EggBottom to 3.9,-1.95 in 0.6
    + move Chick to 3.9,-1.8 in 0.6
    show Flash in 0.05
    + place Flash
    + fade Flash to 0 in 0.01
    fade Flash to 1 in 0.15
    + sound Sparkle
    hide Outside/Nest Ladder Outside/Pot Outside/Kettle Outside/Frame Outside/Cup EggTop in 0.05
    + show Outside/Flag Outside/Garden Outside/Garden2 Photo
    fade Flash to 0 in 0.5
    anim Hero general/win5
    + anim Girl general/win6
    + anim Crow flap for 1.6
    + jump Chick to 3.9,-1.8 height 0.3 in 0.5 hops 2
    + sound Cheer

  # Bare hands: the egg bounces off them and rolls away into the grass.
  fail Palms
    move Girl to catch in 0.6 playing run
    move Egg to 4.1,-0.9 in 0.7 ease InQuad
    + rotate Egg to 0 in 0.7
    + anim Girl surprised
    jump Egg to 5.3,-2.6 height 1.2 in 0.8
    + sound Boing
    + rotate Egg to 220 in 0.8
    anim Girl scared for 1 track1 face/scared
    + anim Hero idle for 1 track1 face/scared
    sad Hero

  # A tin bucket is too hard: the egg bounces straight out of it, into the moat.
  fail Bucket
    move Girl to catch in 0.6 playing run
    + appear Bucket after 0.45
    move Egg to 4.1,-0.45 in 0.7 ease InQuad
    + rotate Egg to 0 in 0.7
    jump Egg to -1.6,-3.0 height 3 in 1.4
    + sound Thud
    + rotate Egg to -300 in 1.4
    + anim Girl surprised
    show Splash in 0.05
    + sound Splash
    + hide Egg
    + anim Girl scared for 1 track1 face/scared
    sad Hero
