# Level 16: the big city. The train has brought them to the city; the Crow flies
# to the top of the tall tower. Zeraz crosses the busy street on the green man,
# gets over a fence on a bin, rides a window cleaner's cradle up the tower and
# lights the rooftop sign: the dazzled Crow drops a museum ticket.
use Common
save him

cast
  Hero   hero   skin Zeraz  at -2.6,-3                    order 20
    component SortingGroup sortingOrder=20
  Crow   crow   skin Egg    at 1.6,1.8    scale -0.55,0.55  order 21   # on top of the pedestrian light
    component SortingGroup sortingOrder=21

# Pictures stand where their centres are; the notes give where they touch the ground.
props
  Background  sprite bg          at 0,0                  order 0
  Street                         at 0,-2.1               order 10             # the road from y -1.3 to -2.9
  LightRed    sprite lightred    at 1.6,0.26             order 11             # its foot at 1.6,-1.25
  LightGreen  sprite lightgreen  at 1.6,0.26             order 11  hidden
  Car                            at -9,-1.75             order 12             # its wheels on y -2.6
  Skateboard                     at -0.6,-2.85           order 21  hidden     # under his feet at the kerb
  Hoarding                       at 1.2,-1.29            order 11  hidden     # from x 0.1 to 2.3, its top at 0.4
  Bin                            at -0.9,-2.19           order 13  hidden     # its lid at y -1.4
  Bin2        sprite bin         at -4.2,-2.19           order 21  hidden     # in front of whoever lands in it
  Ladder                         at -0.3,-2.15  turn -10 order 13  hidden     # too short for the fence
  Trampoline                     at -1.0,-2.64           order 13  hidden     # its bed at y -2.36
  Tower                          at 2.6,4.06             order 11  hidden     # from x 0.3 to 4.9
  Lift                           at 3.85,-1.54           order 12  hidden
  Cradle                         at 1.2,3.31             order 13  hidden     # its floor at y -3
  Kite                           at -1.4,-0.6            order 21  hidden
  Balloon                        at -2.2,0.2             order 21  hidden
  Roof                           at 0,-3.7               order 10  hidden     # the roof's edge from y -3 down
  SignDark    sprite signdark    at 2.0,-1.69            order 11  hidden     # its board's top at y -0.6
  SignLit     sprite signlit     at 2.0,-1.69            order 12  hidden
  SwitchOff   sprite switchoff   at -0.4,-2.24           order 12  hidden
  SwitchOn    sprite switchon    at -0.4,-2.24           order 12  hidden
  Trumpet                        at -0.9,-0.9            order 21  hidden
  Net                            at -0.9,-1.0            order 21  hidden
  Ticket                         at 2.2,-0.3             order 22  hidden
  Cloud1      sprite cloud       at -3.4,-1.9            order 9   hidden     # clouds below the roof: it is high up
  Cloud2      sprite cloud       at 3.9,-2.3   scale 0.8 order 9   hidden
  # particle effects: "show" plays one where it stands
  Dust        group              at -4.2,-1.7                       hidden
    component ParticleEffect effect=Effects/Dust
  Dazzle      group              at 2.2,-0.2                        hidden
    component ParticleEffect effect=Effects/Sparkle
  Dizzy       group              at -1.9,-0.2   scale 0.6           hidden
    component ParticleEffect effect=Effects/Stars

places
  offstage   -6.6,-3
  start      -2.6,-3
  kerb       -0.6,-3
  farside    0.9,-1.3
  road       -0.2,-2.5
  beyond     7,-1.3
  lightpole  1.6,1.8
  fencetop   1.2,0.4
  lid        -0.9,-1.4
  over       3.4,-3
  exit       7.2,-3
  inbin      -4.2,-2.95
  cradle     1.2,-3
  signtop    2.2,-0.6
  atswitch   -1.3,-3
  away       8,6

# First play: the Crow flies in over the street and perches on the light; Zeraz
# arrives, and it flies on to the tallest tower.
story intro
  place Hero at offstage
  + place Crow at -7,5 scale -0.55,0.55
  + music Festive vol 0.55
  wait 0.2
  move Crow to lightpole in 2 playing fly ease InOutSine
  + walk Hero to start in 2.4
  + steps in 2.4
  anim Crow caw
  + sound Caw
  + anim Hero surprised
  anim Hero idle for 0.8 track1 face/angry

# After the tap: Zeraz points at the Crow; off he goes.
story action
  anim Hero point
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Festive vol 0.55
  + place Hero at start
  + place Crow at lightpole scale -0.55,0.55
  + skin Crow Egg
  anim Crow caw
  + sound Caw vol 0.7

stage street
  intro
    reset
    walk Hero to kerb in 1.2
    + steps in 1.2
    move Car to 9,-1.75 in 1.4 ease Linear
    + sound Whoosh after 0.5
    + anim Hero surprised
    anim Hero think

  # The green man: the cars wait and he crosses.
  pass GreenMan
    anim Hero idle for 0.6
    hide LightRed
    + show LightGreen
    + sound Ding
    + place Car at -9,-1.75
    move Car to -3.6,-1.75 in 0.8 ease OutSine
    + anim Crow react
    move Hero to farside in 1.4 playing walk scale 0.85
    + steps in 1.4
    + anim Crow fly-off
    + sound Caw
    move Hero to beyond in 1.6 playing walk scale 0.85
    + move Crow to away in 1.6 playing fly
    + steps in 1.6

  # Running out among the cars: one honks and he jumps back.
  fail Sneakers
    move Hero to road in 0.5 playing run
    + place Car at -9,-1.75
    move Car to 9,-1.75 in 1 ease Linear
    + sound Honk
    + jump Hero to start height 0.8 in 0.6
    + anim Hero scared for 0.6
    anim Hero cry
    + anim Crow caw
    + sound Caw

  # A skateboard is even faster into the traffic: he leaps off and a car takes it.
  fail Skateboard
    appear Skateboard in 0.2
    + sound Pop
    move Hero Skateboard by 1.2,0.3 in 0.6 ease InSine
    + anim Hero idle for 0.6 track1 face/happy
    + place Car at -9,-1.75
    move Car to -1.0,-1.75 in 0.5 ease Linear
    + sound Honk
    jump Hero to start height 0.9 in 0.6
    + anim Hero scared for 0.6
    + move Car Skateboard by 10,0 in 0.8 ease Linear
    sad Hero

stage fence
  intro
    reset
    + hide Street LightRed LightGreen Car Skateboard
    + show Hoarding Bin2
    + place Hero at offstage scale 1
    + place Crow at fencetop scale -0.55,0.55
    walk Hero to start in 1.4
    + steps in 1.4
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/thinking

  # A bin pushed against the fence is a step up: he climbs on it and jumps over.
  pass WheelieBin
    appear Bin in 0.2
    + place Bin at -1.7,-2.19
    + sound Pop
    move Bin to -0.55,-2.19 in 0.8
    + move Hero to -1.5,-3 in 0.8 playing push
    + sound Creak
    jump Hero to -0.55,-1.4 height 0.8 in 0.6
    + sound Thud after 0.5
    + anim Crow react
    jump Hero to over height 2.2 in 1
    + sound Whoosh
    + anim Crow fly-off after 0.4
    cheer Hero
    + move Crow to away in 1.4 playing fly

  # The ladder stops well below the top: he reaches, slips and slides down.
  fail Ladder
    appear Ladder in 0.2
    + sound Creak
    climb Hero to -0.5,-1.9 in 1.2
    anim Hero surprised
    fall Hero to -0.9,-3 in 0.4
    + sound Thud after 0.3
    + show Dust
    anim Hero cry

  # The trampoline throws him back, not over: he lands in the bin.
  fail Trampoline
    appear Trampoline in 0.2
    + sound Pop
    jump Hero to -1.0,-2.36 height 0.5 in 0.4
    jump Hero to -1.0,-2.36 height 2 in 0.8
    + sound Boing
    jump Hero to inbin height 3 in 1.2
    + sound Boing
    + anim Hero scared for 1.2
    shake 0.15 in 0.3
    + sound Thud
    + show Dust
    anim Hero cry

stage tower
  intro
    reset
    + hide Street LightRed LightGreen Car Hoarding Bin Bin2
    + show Tower Lift Cradle
    + place Hero at offstage scale 1
    + place Crow at -6,5 scale -0.55,0.55
    walk Hero to start in 1.2
    + steps in 1.2
    move Crow to 2.6,12 in 1.6 playing fly
    + sound Caw
    + anim Hero point
    anim Hero idle for 1 track1 face/thinking

  # The lift is out of order, but the window cleaner's cradle goes up the front.
  pass Cradle
    walk Hero to cradle in 1.2
    + steps in 1.2
    anim Hero push for 0.6
    + repeat Tick 4 in 0.6
    move Hero Cradle by 0,13 in 3 ease InSine
    + anim Hero push for 3
    + repeat Tick 16 in 3

  # Between the towers there is no wind: the kite drops on his head.
  fail Kite
    appear Kite in 0.2
    move Hero Kite by 1.6,0 in 0.8
    + anim Hero run for 0.8
    move Kite by 0.4,1.2 in 0.5 ease OutSine
    + anim Hero idle for 0.5 track1 face/happy
    move Kite to -0.6,-0.3 in 0.5 ease InQuad
    + sound Thud after 0.4
    + anim Hero surprised
    + show Dizzy after 0.4
    sad Hero

  # Balloons go where the wind takes them: up and away, far from the tower.
  fail Balloon
    appear Balloon in 0.2
    + sound Pop
    move Hero Balloon by -0.8,2.4 in 1.2 ease OutSine
    + anim Hero surprised
    move Hero Balloon by -6,2 in 2 ease InSine
    + anim Hero scared for 2
    + sound Wind
    wait 0.4

stage roof
  intro
    reset
    + hide Street LightRed LightGreen Car Hoarding Bin Bin2 Tower Lift Cradle
    + show Roof SignDark SwitchOff Cloud1 Cloud2
    + place Hero at offstage scale 1
    + place Crow at signtop scale -0.55,0.55
    walk Hero to start in 1.2
    + steps in 1.2
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/angry

  # The sign's lights flash on under it: dazzled, it drops what it carried.
  pass LightSwitch
    walk Hero to atswitch in 0.6
    + steps in 0.6
    anim Hero pull
    + hide SwitchOff after 0.4
    + show SwitchOn after 0.4
    + sound Tick after 0.4
    show SignLit in 0.05
    + sound Sparkle
    + show Dazzle
    anim Crow react
    + show Ticket
    jump Ticket to -1.0,-1.4 height 0.6 in 0.8
    + anim Crow fly-off
    + sound Caw
    move Crow to away in 1.6 playing fly
    + hide Dazzle
    + cheer Hero
    anim Hero general/win3
    + sound Cheer

  # It loves a noise as much as he does: it caws back louder.
  fail Trumpet
    appear Trumpet in 0.2
    anim Hero idle for 0.8
    + sound SlideUp
    anim Crow caw
    + sound Caw
    + anim Hero surprised after 0.3
    anim Crow caw
    + sound Caw
    + anim Hero cry

  # The net is too small for the Crow: it shakes it off and laughs.
  fail Net
    appear Net in 0.2
    anim Hero throw
    + jump Net to 2.2,0.2 height 1.2 in 0.6 after 0.2
    + sound Whoosh after 0.2
    anim Crow react
    + move Net to 1.6,-2.9 in 0.5 ease InQuad after 0.3
    + sound Thud after 0.7
    anim Crow caw
    + sound Caw
    + sad Hero
