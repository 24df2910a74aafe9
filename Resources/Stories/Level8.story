# Level 8: across the jungle island to the Crow's lookout on the tall palm. Zeraz
# swings over the hippos' river, gets his map back from the monkey, lulls the
# snake to sleep and climbs the palm; the Crow flies off with its shiny casket
# and dives into the sea with it.
use Common
save him

# The backdrop is a panorama 40 units wide; the camera goes from stop to stop.
snippet pan_landing in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-12.4,0,-10] easeType=InOutSine in $time
snippet pan_river in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-9.75,0,-10] easeType=InOutSine in $time
snippet pan_grove in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-4.0,0,-10] easeType=InOutSine in $time
snippet pan_path in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[3.25,0,-10] easeType=InOutSine in $time
snippet pan_palm in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[9.75,0,-10] easeType=InOutSine in $time
snippet pan_sea in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[11.2,0,-10] easeType=InOutSine in $time

# The ground is at y -3; the river runs from x -10.9 to -8.4, its water 0.24
# under the banks. The monkey sits on the branch over the path at y 1.62; the
# palm's deck is at y 4.42, out to the right of the trunk (x 11.3 to 13.8).
cast
  Crow    crow                 at 12.9,4.42   scale -0.6,0.6   order 14
  Monkey  monkey               at -3.4,1.62   scale -1.1,1.1   order 14
  Girl    hero   skin Girl     at -18.2,-2.95                  order 19
  Hero    hero   skin Zeraz    at -17.4,-2.95                  order 20

props
  Background  sprite bg        at 0,0            order 0
  Boat        group            at -18.6,-3.25
    Mast                       at 0.5,0.3        order 12
    Hull                       at 0,0            order 21
  Casket                       at 13.35,4.5      order 13
  Log                          at -9.8,-3.24     order 11
  Hippo                        at -8.7,-3.9      order 11  hidden
  Hippoyawn                    at -9.5,-3.9      order 11  hidden
  Vine                         at -9.65,10.0     order 13  hidden
  Snake                        at 3.9,-3.0       order 12  flip
  Snakesleep                   at 3.9,-3.0       order 12  hidden  flip
  Snakerear                    at 3.9,-3.0       order 12  hidden  flip
  Ladder                       at 10.75,-1.5     order 18  hidden  turn -8
  Coco1                        at 10.25,-2.7     order 21  hidden
  Coco2                        at 10.85,-2.7     order 21  hidden
  Coco3                        at 10.55,-2.17    order 21  hidden
  Belt                         at 10.95,-1.9     order 21  hidden
  Map                          at -4.45,-0.75    order 22  hidden
  Banana                       at -4.5,-1.8      order 22  hidden
  Mirror                       at -4.5,-1.65     order 22  hidden
  Coconut                      at -3.0,2.25      order 15  hidden
  Flute                        at 1.8,-0.95      order 22  hidden
  Note1       sprite note      at 2.2,-0.6       order 22  hidden
  Note2       sprite note      at 2.2,-0.6       order 22  hidden
  Stick                        at 2.1,-2.1       order 22  hidden
  Riverfront                   at -9.65,-3.9     order 22
  Seafront                     at -17.0,-5.15    order 22
  Splash      group            at -9.0,-3.24              hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Dust        group            at -7.4,-3.0               hidden
    component ParticleEffect effect=Effects/Dust
  Stars       group            at -5.0,-0.5               hidden
    component ParticleEffect effect=Effects/Stars overrideSorting=true sortingOrder=24

places
  landing    -13.6,-3
  bank       -12.1,-3
  farbank    -6.6,-3
  grove      -6.0,-3
  reading    -5.0,-3
  path        0.2,-3
  snakeside   1.5,-3
  palm        7.0,-3
  palmfoot   10.45,-3

# Where level 7 ended: the island. First the Crow on its lookout, far off over
# the jungle; then the boat comes in to the beach and Zeraz jumps ashore.
story intro
  pan_palm in 0.01
  anim Crow caw
  + sound Birds vol 0.6
  pan_landing in 3.2
  + anim Crow idle for 3.2
  + move Boat Girl Hero by 2,0 in 2.4 ease OutSine after 0.8
  + sound Waves vol 0.5 after 0.8
  jump Hero to landing height 1 in 0.7
  + sound Whoosh
  + place Dust at landing
  + show Dust after 0.65
  anim Hero wave
  + anim Girl wave

story action
  walk Hero to bank in 1.2
  + steps in 1.2
  + pan_river in 1.2
  + anim Girl wave
  anim Hero idle for 0.3

level intro
  anim Hero idle for 0.5
  + pan_river in 0.01
  + music Jungle vol 0.6
  + place Hero at bank
  + place Boat at -16.6,-3.25
  + hide Girl

# A hippo looks up out of the river and goes under again.
stage river
  intro
    reset
    + pan_river in 0.01
    move Hippo to -8.7,-3.24 in 0.8 ease OutSine
    + show Hippo
    + sound Bubble
    + anim Hero surprised after 0.4
    anim Hero idle for 0.6
    + sound Growl vol 0.6
    move Hippo to -8.7,-3.9 in 0.8 ease InSine
    + sound Bubble
    hide Hippo in 0.1
    anim Hero think

  pass Vine
    show Vine in 0.05
    + place Vine scale 1,0.1 turn -13.8
    + sound Whoosh
    scale Vine to 1 in 0.5 ease OutBack                  # it unrolls from the canopy
    jump Hero to -12.1,-2.6 height 0.4 in 0.3             # he catches its end
    move Hero to -9.65,-2.9 in 0.55 ease InSine          # and swings, toes over the water
    + rotate Vine to 0 in 0.55 ease InSine
    + anim Hero climb for 1.1
    + sound Whoosh
    move Hero to -6.99,-2.55 in 0.55 ease OutSine
    + rotate Vine to 15 in 0.55 ease OutSine
    jump Hero to farbank height 0.6 in 0.5
    + rotate Vine to -4 in 1.4 ease OutSine
    + place Dust at farbank
    + show Dust after 0.45
    cheer Hero
    walk Hero to grove in 1.4
    + steps in 1.4
    + pan_grove in 1.4

  fail Log
    jump Hero to -9.8,-2.95 height 1.2 in 0.7             # onto the log
    + sound Whoosh
    anim Hero idle for 0.3
    + sound Thud vol 0.6
    move Hippoyawn to -9.5,-3.24 in 0.6 ease OutBack      # it was lying on a hippo, which comes up yawning
    + show Hippoyawn
    + move Log by 0.5,0.45 in 0.6 ease OutSine
    + rotate Log to 25 in 0.6 ease OutSine
    + move Hero by 0.4,0.5 in 0.6 ease OutSine
    + sound Growl
    + anim Hero surprised
    move Hero to -8.9,-4.5 in 0.6 ease InQuad             # he slides off its back into the river
    + rotate Hero to -35 in 0.4 ease InSine
    + move Log by 0.2,-0.3 in 0.6 ease InSine
    + place Splash at -8.9,-3.24
    + show Splash after 0.4
    + sound Splash after 0.4
    move Hero to -9.1,-4.55 in 0.6 ease OutSine
    + rotate Hero to 0 in 0.5 ease OutSine
    + anim Hero swim for 0.6
    anim Hero cry

# The monkey hangs down from its branch and snatches the map he reads.
stage grove
  intro
    reset
    + pan_grove in 0.01
    walk Hero to reading in 0.8
    + steps in 0.8
    appear Map in 0.2
    + sound Pop vol 0.6
    anim Hero idle for 0.5
    rotate Monkey to 180 in 0.3 ease OutSine
    + move Monkey to -4.3,1.62 in 0.3 ease OutSine
    + anim Monkey reach
    + sound Squeak
    move Map to -4.3,0.0 in 0.3 ease OutSine              # snatched
    + anim Hero surprised
    rotate Monkey to 0 in 0.3 ease OutSine
    + move Monkey to -3.4,1.62 in 0.3 ease OutSine
    + move Map to -3.0,2.5 in 0.3 ease OutSine
    anim Monkey laugh
    + repeat Squeak 3 in 1 vol 0.8
    + anim Hero idle for 1 track1 face/angry

  pass Banana
    appear Banana in 0.2
    move Banana to -4.4,-0.6 in 0.3 ease OutSine          # held up to it
    rotate Monkey to 180 in 0.3 ease OutSine
    + move Monkey to -4.3,1.62 in 0.3 ease OutSine
    + move Map to -4.3,0.0 in 0.3 ease OutSine
    + anim Monkey reach
    move Banana to -4.3,0.0 in 0.3 ease OutSine           # a swap: banana up, map down
    + move Map to -4.45,-1.8 in 0.5 ease OutBounce
    + sound Pop
    rotate Monkey to 0 in 0.3 ease OutSine
    + move Monkey to -3.4,1.62 in 0.3 ease OutSine
    + move Banana to -3.0,2.45 in 0.3 ease OutSine
    anim Monkey eat
    + cheer Hero
    + repeat Squeak 2 in 1.2 vol 0.6
    walk Hero to path in 2.2
    + hide Map
    + steps in 2.2
    + pan_path in 2.2
    + anim Monkey eat for 2.2

  fail Mirror
    appear Mirror in 0.2
    move Mirror to -4.4,-0.5 in 0.3 ease OutSine          # held up to it
    anim Monkey react
    + sound Squeak
    anim Monkey tease                                      # it pulls faces at itself
    + repeat Squeak 2 in 1 vol 0.8
    anim Monkey throw                                      # and throws a coconut at him
    + show Coconut after 0.2
    + jump Coconut to -4.95,-0.5 height 1 in 0.4 after 0.35
    + sound Whoosh after 0.35
    anim Hero fall
    + sound Thud
    + show Stars
    + hide Mirror
    + jump Coconut to -4.1,-2.75 height 0.6 in 0.6
    + anim Monkey laugh
    wait 0.5

# A snake on the path rises and sways, hissing.
stage snake
  intro
    reset
    + pan_path in 0.01
    walk Hero to snakeside in 1
    + steps in 1
    rotate Snake to 8 in 0.4 ease InOutSine
    + sound Whoosh vol 0.5
    + anim Hero scared for 1.5
    rotate Snake to -8 in 0.5 ease InOutSine
    rotate Snake to 6 in 0.5 ease InOutSine
    + sound Whoosh vol 0.5
    rotate Snake to 0 in 0.4 ease InOutSine
    + anim Hero idle for 0.4

  pass Flute
    appear Flute in 0.2
    + sound Chime
    move Note1 to 3.4,0.6 in 1.2 ease OutSine
    + show Note1
    + rotate Snake to 6 in 0.6 ease InOutSine
    + rotate Snake to -5 in 0.6 ease InOutSine after 0.6
    + show Note2 after 0.5
    + move Note2 to 3.0,1.1 in 1.0 ease OutSine after 0.5
    + anim Hero idle for 1.2 track1 face/happy
    show Snakesleep in 0.3                                 # it sways to sleep
    + hide Snake Note1 Note2
    + sound Snore
    move Hero to 6.2,-3 in 2.4 playing sneak              # and he tiptoes past
    + hide Flute
    + repeat Snore 1 in 2.4 vol 0.6
    cheer Hero
    walk Hero to palm in 1.6
    + steps in 1.6
    + pan_palm in 1.6

  fail Stick
    appear Stick in 0.2
    move Stick by 0.5,-0.1 in 0.3 ease OutSine            # a poke
    + anim Hero push for 0.3
    scale Snakerear to 1 in 0.3 ease OutBack              # it rears up, hissing
    + show Snakerear
    + place Snakerear scale 0.6
    + hide Snake
    + sound Whoosh
    + sound Growl vol 0.5
    anim Hero surprised
    + hide Stick
    scale Hero to -1,1 in 0.05
    move Hero to 0.4,-3 in 0.8 playing run                # and he runs
    + repeat Step 5 in 0.8
    anim Hero scared for 0.8

# The tall palm, and the Crow on its lookout.
stage palm
  intro
    reset
    + pan_palm in 0.01
    walk Hero to palmfoot in 1.4
    + steps in 1.4
    anim Crow caw
    + anim Hero point
    anim Hero idle for 0.3

  pass Climbingbelt
    appear Belt in 0.2
    + sound Pop
    climb Hero to 10.5,1.2 in 2.2                          # the belt round the trunk, spikes on his boots
    + move Belt to 11.05,2.3 in 2.2
    + repeat StepWood 6 in 2.2
    climb Hero to 10.7,3.7 in 1.2
    + move Belt to 11.2,4.8 in 1.2
    + repeat StepWood 3 in 1.2
    jump Hero to 12.0,4.42 height 0.6 in 0.5               # up onto the deck
    + hide Belt
    anim Crow react                                         # the Crow takes its casket and flies off
    + anim Hero surprised
    scale Crow to 0.6,0.6 in 0.1
    anim Crow grab
    + move Casket to 13.1,4.45 in 0.5 after 0.4
    move Crow to 14.2,6.2 in 0.8 playing fly
    + move Casket to 14.25,6.3 in 0.8
    + pan_sea in 2.4
    move Crow to 14.9,-2.8 in 0.9 ease InQuad playing fly
    + move Casket to 14.95,-2.7 in 0.9 ease InQuad
    + rotate Crow to -60 in 0.5
    + anim Hero point
    hide Crow Casket in 0.1                                  # into the sea
    + place Splash at 14.9,-3.1
    + show Splash
    + sound Splash
    anim Hero point
    anim Hero general/win3
    + sound Cheer vol 0.7

  fail Coconuts
    show Coco1 Coco2 Coco3 in 0.3
    + sound Thud vol 0.5
    jump Hero to 10.55,-1.87 height 0.8 in 0.6             # up on the stack
    anim Hero wave                                          # reaching: far too short
    move Coco3 by 1.3,-0.55 in 0.5 ease InQuad              # and it topples
    + rotate Coco3 to -300 in 0.5
    + move Coco1 by -1.2,0 in 0.6 ease OutSine
    + rotate Coco1 to 200 in 0.6
    + move Coco2 by 1.5,0 in 0.6 ease OutSine
    + rotate Coco2 to -220 in 0.6
    + move Hero to 10.1,-3 in 0.5 ease InQuad
    + anim Hero fall
    + place Dust at 10.1,-3
    + show Dust after 0.45
    + sound Thud after 0.45
    wait 1

  fail Ladder
    appear Ladder in 0.3
    + sound Thud vol 0.5
    climb Hero to 10.25,-1.2 in 1.2                         # up the ladder: it ends far below the deck
    + repeat StepWood 4 in 1.2
    anim Hero point
    rotate Ladder to 30 in 0.6 ease InQuad                  # it slides off the trunk
    + move Ladder by -1,-0.3 in 0.6 ease InQuad
    + move Hero to 9.6,-3 in 0.6 ease InQuad
    + rotate Hero to 30 in 0.4
    + anim Hero fall for 0.1
    + place Dust at 9.6,-3
    + show Dust after 0.55
    + sound Thud after 0.55
    sad Hero
