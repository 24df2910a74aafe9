# Level 18: the funfair at night. The Crow flew out of the museum to the big
# wheel's top. Zeraz wins a ticket at the ring toss for the ticket man, drives a
# bumper car through the rink, wins the clown at the gate over with a posy and
# rides the big wheel up to the Crow, which flies off towards a dark house on a hill.
use Common
save him

# The way in (the backdrop): the ring toss stall on x -3.3..-0.7 (the bottle he
# rings at -2.43), the barrier's arm from its pivot at 2,-1.9 to x -0.3, the ticket
# man behind it. The rink: Zeraz's car parked at -2.4, the others on the right.
# The gate: the arch's posts at 0.9 and 3.9, the clown before it. The big wheel
# (WheelBg, from stage 4): its hub at 1.4,1.3, the cars hang 2.8 out; Zeraz's car is
# at the bottom, and the wheel has no car at the top, where the Crow hovers.
cast
  Hero       hero    skin Zeraz               at -6.5,-3                     order 20
  TicketMan  people  skin Ticket              at 2.8,-3     scale -1,1       order 19
  Clown      people  skin Clown               at 2.1,-3     scale -1,1       order 19  hidden
  Crow       crow    skin Egg                 at 3.2,4.62   scale -0.26,0.26 order 18

props
  Background  sprite bg   at 0,0            order 0
  WheelBg                 at 0,0            order 1   hidden
  # the way in
  Booth                   at 3.9,-1.35      order 10
  Stall                   at -2.0,-1.45     order 10
  Post                    at 2.0,-2.35      order 11
  Barrier  group          at 2.0,-1.9                          # turns about its pivot
    Arm                   at 0,0            order 12
  Ring                    at -3.6,-1.6      order 22  hidden
  Ticket  sprite prizeticket  at -2.0,-0.1  order 22  hidden
  Coin                    at -0.45,-1.6     order 22  hidden
  Moustache               at -0.65,-1.3      order 22  hidden
  # the rink
  CarZ                    at -2.4,-1.65     order 21  hidden
  CarA                    at 2.2,-1.65      order 21  hidden
  CarB                    at 4.4,-1.65      order 19  hidden
  Board  sprite skateboard  at -3.9,-2.68   order 21  hidden
  # the gate
  Arch                    at 2.4,-0.8       order 10  hidden
  Gate   group            at 1.12,-2.95                         # swings about its hinge
    Panel  sprite gate    at 1.2,0.65       order 11  hidden
  Balloons                at 1.68,-1.85     order 22  hidden
  Posy                    at 0.85,-1.65     order 22  hidden
  Feather                 at 0.85,-1.65     order 22  hidden
  Pin                     at 0.85,-1.6      order 22  hidden
  Horn                    at 1.55,-1.35     turn 180  order 22  hidden
  # the big wheel
  Rim                     at 1.4,1.3        order 12  hidden   # turns about its hub
  CarL  sprite gondola    at -1.4,1.3       order 13  hidden   # hanging from the rim
  CarR  sprite gondola2   at 4.2,1.3        order 13  hidden
  SeatBack                at 1.4,-1.5       order 19  hidden
  SeatFront               at 1.4,-1.5       order 21  hidden
  Heap   group            at -0.9,-3                            # squashes towards its base
    Floss  sprite heap    at 0,1.25         order 22  hidden
  CrowFeather             at 3.0,4.8        order 23  hidden
  # particle effects: "show" plays one where it stands
  Dizzy    group          at -0.8,-0.4                hidden
    component ParticleEffect effect=Effects/Stars
  Bang     group          at 1.0,-1.9                 hidden
    component ParticleEffect effect=Effects/Stars
  Dust     group          at -2.4,-3                  hidden
    component ParticleEffect effect=Effects/Dust
  Puff     group          at 0.9,-1.4                 hidden
    component ParticleEffect effect=Effects/SmokePuff
  Party    group          at 1.7,0.2                  hidden
    component ParticleEffect effect=Effects/Confetti
  Shine    group          at -2.43,-1.7               hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  door       -4.1,-3          # where each part of the fair starts
  barrier    -0.9,-3          # before the barrier's arm
  rink       -0.7,-3          # the middle of the rink
  clown      0.3,-3           # before the clown
  seat       1.4,-3           # in Zeraz's car on the wheel

# ---- the Crow on the big wheel --------------------------------------------------
story intro
  place Hero at offstage
  + show Crow
  + place Crow at -6.4,7 scale 0.5,0.5
  move Crow to 3.2,4.62 in 2.6 playing fly ease InOutSine
  + scale Crow to 0.26,0.26 in 2.6 ease InSine
  + sound Whoosh after 0.6
  + sound Whoosh after 1.7
  place Crow scale -0.26,0.26
  anim Crow caw
  + sound Caw

story action
  walk Hero to door in 2
  + steps in 2
  anim Hero point
  + anim Crow caw
  + sound Caw

level intro
  anim Hero idle for 0.5
  + music Festive vol 0.6
  + place Hero at door

# ---- the ticket man ---------------------------------------------------------------
stage ticket
  intro
    reset
    anim TicketMan point
    + anim Hero think

  pass Rings
    appear Ring in 0.2
    + sound Pop
    anim Hero throw
    + jump Ring to -2.43,-1.75 height 1.2 in 0.6 after 0.25
    + sound Whoosh after 0.25
    show Shine in 0.3
    + sound Ding
    appear Ticket in 0.2
    + sound Sparkle
    jump Ticket to -3.75,-1.65 height 0.8 in 0.6
    + anim Hero cheer
    walk Hero to barrier in 1.4
    + steps in 1.4
    + move Ticket by 3.2,0 in 1.4
    jump Ticket to 2.35,-1.4 height 0.6 in 0.5
    + hide Ring
    + hide Shine
    anim TicketMan cheer
    + hide Ticket after 0.3
    + sound Coin
    rotate Barrier to -82 in 0.7 ease OutBack
    + sound Creak
    walk Hero to 1.1,-3 in 1.2
    + steps in 1.2
    fadescreen in 1.2
    + hide Booth Stall Post Barrier/Arm TicketMan after 0.55
    + show CarZ CarA CarB after 0.55
    + place Hero at door after 0.55

  fail Coin
    walk Hero to barrier in 1.4
    + steps in 1.4
    appear Coin in 0.2
    + anim Hero throw
    jump Coin to 2.35,-1.45 height 0.8 in 0.5
    + sound Coin
    anim TicketMan think
    + move Coin by 0,-0.05 in 1.6
    jump Coin to -0.85,-0.3 height 1.2 in 0.6
    + anim TicketMan throw
    + sound Whoosh
    show Dizzy in 0.05
    + sound Boing
    + place Dizzy at -0.85,-0.2
    + jump Coin to -0.3,-2.95 height 0.4 in 0.5
    anim Hero sit for 1.6 track1 face/sad
    + anim TicketMan point for 1.6 track1 face/angry

  fail Moustache
    walk Hero to barrier in 1.4
    + steps in 1.4
    appear Moustache in 0.3
    + sound Pop
    move Hero to -0.5,-3 in 1.2 playing sneak
    + move Moustache by 0.4,0 in 1.2
    anim TicketMan surprised
    + sound SlideUp
    anim TicketMan point for 1.4 track1 face/angry
    + jump Moustache to -0.1,-2.9 height 0.3 in 0.4
    + rotate Moustache to 90 in 0.4
    + anim Hero surprised
    + sound SlideDown
    anim Hero sit for 1.4 track1 face/sad
    + anim TicketMan idle for 1.4 track1 face/angry

# ---- the bumper cars --------------------------------------------------------------
stage rink
  intro
    reset
    move CarA to -0.4,-1.65 in 0.7 ease InOutSine
    + move CarB to 1.6,-1.65 in 0.7 ease InOutSine
    + sound Whoosh
    + anim Hero surprised
    move CarA to 2.2,-1.65 in 0.7 ease InOutSine
    + move CarB to 4.4,-1.65 in 0.7 ease InOutSine
    + sound Thud after 0.6

  pass Car  picture opt_bumpercar
    jump Hero to -2.5,-2.75 height 1 in 0.5
    + sound Boing
    move Hero CarZ by 2.55,0 in 0.7 ease InQuad
    + anim Hero idle for 0.7 track1 face/happy
    show Bang in 0.05
    + place Bang at 1.2,-2.2
    + sound Thud
    + jump CarA to 6.5,-1.65 height 0.6 in 0.8
    + rotate CarA to -30 in 0.8
    + sound Whoosh after 0.1
    anim Hero cheer
    move Hero CarZ by 7,0 in 1.2 ease InQuad
    + sound Whoosh
    fadescreen in 1.2
    + hide CarZ CarA CarB Bang after 0.55
    + show Arch Gate/Panel Clown Balloons after 0.55
    + place Hero at door after 0.55

  fail Walk  picture opt_squeakyshoes
    walk Hero to rink in 1.6
    + steps in 1.6
    move CarA to 0.7,-1.65 in 0.4 ease InQuad
    + sound Whoosh
    rotate Hero to 0,720,0 in 0.9 ease OutQuad
    + move Hero to -1.9,-3 in 0.9 ease OutQuad
    + show Bang
    + place Bang at -0.2,-1.6
    + sound Thud
    + anim Hero surprised
    show Dizzy in 0.05
    + place Dizzy at -1.9,-0.3
    anim Hero sit for 1.6 track1 face/sad
    + sound SlideDown

  fail Board  picture opt_skateboard
    appear Board in 0.2
    + sound Pop
    jump Hero to -3.9,-2.8 height 0.5 in 0.4
    move Hero Board by 3.1,0 in 1.2 ease InOutSine
    + repeat Tick 6 in 1.2 vol 0.5
    move CarA to 0.9,-1.65 in 0.35 ease InQuad
    + sound Whoosh
    jump Hero to -2.2,-3 height 1.6 in 0.8
    + anim Hero fall
    + jump Board to -5.5,-2.68 height 1 in 0.8
    + rotate Board to 200 in 0.8
    + show Bang
    + place Bang at -0.3,-2.3
    + sound Thud
    show Dust in 0.05
    + place Dust at -2.2,-3
    + sound Thud
    + shake 0.15 in 0.3
    anim Hero sit for 1.6 track1 face/sad

# ---- the clown at the gate ------------------------------------------------------------
stage gate
  intro
    reset
    anim Clown point
    + anim Hero surprised
    anim Clown idle for 0.6
    + anim Hero think

  pass Posy
    walk Hero to clown in 1.4
    + steps in 1.4
    appear Posy in 0.3
    + sound Pop
    move Posy to 1.55,-1.55 in 0.5 ease OutSine
    + anim Hero point
    anim Clown cheer
    + sound Chime
    + hide Posy after 0.4
    move Clown to 6.5,-3 in 1.6 playing walk
    + move Balloons by 4.4,0 in 1.6
    + steps in 1.6
    scale Gate to 0.08,1 in 0.6 ease OutSine
    + sound Creak
    walk Hero to 2.4,-3 in 1.2
    + steps in 1.2
    fadescreen in 1.2
    + hide Arch Gate/Panel Clown Balloons after 0.55
    + show WheelBg Rim CarL CarR SeatBack SeatFront after 0.55
    + place Hero at door after 0.55
    + place Crow at 3.0,4.95 scale -0.6,0.6 after 0.55

  fail Feather
    walk Hero to clown in 1.4
    + steps in 1.4
    appear Feather in 0.2
    move Feather to 1.35,-1.7 in 0.4
    + anim Hero point
    rotate Feather to 30 in 0.2
    + anim Clown cheer
    + sound Squeak
    rotate Feather to -20 in 0.2
    rotate Feather to 30 in 0.2
    + sound Squeak
    rotate Feather to -20 in 0.2
    appear Horn in 0.2
    + hide Feather
    show Puff in 0.05
    + sound Honk
    + move Hero to -2.6,-3 in 0.5 ease OutQuad
    + anim Hero surprised
    + sound Whoosh
    anim Hero sit for 1.6 track1 face/sad
    + anim Clown cheer for 1.6

  fail Pin
    walk Hero to clown in 1.4
    + steps in 1.4
    appear Pin in 0.2
    move Pin to 1.25,-0.6 in 0.4 ease InQuad
    + anim Hero throw
    hide Balloons in 0.05
    + show Party
    + repeat Pop 3 in 0.5
    anim Clown surprised
    + hide Pin
    anim Clown cry
    + sad Hero
    anim Clown point for 1.4 track1 face/angry
    + anim Hero sit for 1.4 track1 face/sad

# ---- the big wheel ---------------------------------------------------------------------
stage wheel
  intro
    reset
    anim Crow flap for 1.2
    + anim Hero surprised
    anim Crow caw
    + sound Caw
    + anim Hero point
    anim Crow flap for 1.0

  pass Car  picture opt_wheelcar
    walk Hero to 1.0,-3 in 2
    + steps in 2
    jump Hero to seat height 0.5 in 0.4
    + sound StepWood
    # the rim turns a half turn clockwise in thirds (a turn goes the short way
    # round) and the cars follow it in sixths, hanging straight
    move Hero SeatBack SeatFront by -1.4,0.375 in 0.5
    + move CarL by 0.375,1.4 in 0.5
    + move CarR by -0.375,-1.4 in 0.5
    + rotate Rim to -60 in 1
    + sound Creak
    + anim Hero idle for 3 track1 face/happy
    + anim Crow flap for 3
    move Hero SeatBack SeatFront by -1.025,1.025 in 0.5
    + move CarL by 1.025,1.025 in 0.5
    + move CarR by -1.025,-1.025 in 0.5
    move Hero SeatBack SeatFront by -0.375,1.4 in 0.5
    + move CarL by 1.4,0.375 in 0.5
    + move CarR by -1.4,-0.375 in 0.5
    + rotate Rim to -120 in 1
    move Hero SeatBack SeatFront by 0.375,1.4 in 0.5
    + move CarL by 1.4,-0.375 in 0.5
    + move CarR by -1.4,0.375 in 0.5
    + sound Creak
    move Hero SeatBack SeatFront by 1.025,1.025 in 0.5
    + move CarL by 1.025,-1.025 in 0.5
    + move CarR by -1.025,1.025 in 0.5
    + rotate Rim to -179.9 in 1
    move Hero SeatBack SeatFront by 1.4,0.375 in 0.5
    + move CarL by 0.375,-1.4 in 0.5
    + move CarR by -0.375,1.4 in 0.5
    anim Hero point
    + anim Crow react after 0.4
    + sound SlideUp after 0.4
    anim Crow fly-off
    + sound Whoosh
    move Crow to -5.3,0.8 in 2.2 playing fly ease InSine
    + scale Crow to -0.15,0.15 in 2.2
    + show CrowFeather
    + move CrowFeather to 1.9,3.1 in 2.2 ease OutSine
    + rotate CrowFeather to 25 in 2.2 ease InOutSine
    + sound Caw after 0.8
    anim Hero cheer
    + hide Crow
    + move CrowFeather to 1.6,3.3 in 0.4
    + hide CrowFeather after 0.5
    + sound Sparkle after 0.4
    # and rides on round and down, the Crow's feather in his hand
    move Hero SeatBack SeatFront by 1.4,-0.375 in 0.5
    + move CarL by -0.375,-1.4 in 0.5
    + move CarR by 0.375,1.4 in 0.5
    + rotate Rim to -240 in 1
    + anim Hero idle for 3 track1 face/happy
    + sound Creak
    move Hero SeatBack SeatFront by 1.025,-1.025 in 0.5
    + move CarL by -1.025,-1.025 in 0.5
    + move CarR by 1.025,1.025 in 0.5
    move Hero SeatBack SeatFront by 0.375,-1.4 in 0.5
    + move CarL by -1.4,-0.375 in 0.5
    + move CarR by 1.4,0.375 in 0.5
    + rotate Rim to -300 in 1
    move Hero SeatBack SeatFront by -0.375,-1.4 in 0.5
    + move CarL by -1.4,0.375 in 0.5
    + move CarR by 1.4,-0.375 in 0.5
    + sound Creak
    move Hero SeatBack SeatFront by -1.025,-1.025 in 0.5
    + move CarL by -1.025,1.025 in 0.5
    + move CarR by 1.025,-1.025 in 0.5
    + rotate Rim to -359.9 in 1
    move Hero SeatBack SeatFront by -1.4,-0.375 in 0.5
    + move CarL by -0.375,1.4 in 0.5
    + move CarR by 0.375,-1.4 in 0.5
    jump Hero to 0.4,-3 height 0.8 in 0.5
    + sound Boing
    anim Hero general/win3
    + sound Cheer

  fail Climb  picture opt_gloves
    walk Hero to -1.4,-3 in 1.4
    + steps in 1.4
    move Hero to -0.4,-1.3 in 1.6 playing climb
    + repeat StepWood 4 in 1.6
    anim Hero scared for 1.2
    + show Dizzy
    + place Dizzy at -0.35,1.4
    + anim Crow caw
    + sound Caw
    move Hero to -1.0,-3 in 0.6 ease InQuad
    + anim Hero fall
    + sound SlideDown
    show Dust in 0.05
    + place Dust at -1.0,-3
    + sound Thud
    anim Hero sit for 1.6 track1 face/sad

  fail Floss  picture opt_candyfloss
    show Heap/Floss in 0.05
    + place Heap scale 1,0.1
    + sound Magic
    scale Heap to 1 in 0.6 ease OutBack
    jump Hero to -0.9,-0.65 height 1 in 0.7
    + sound Boing
    scale Heap to 1,0.4 in 0.8 ease InQuad
    + move Hero to -0.9,-2.5 in 0.8 ease InQuad
    + anim Hero surprised
    + sound SlideDown
    sad Hero
    + anim Crow caw
    + sound Caw
    anim Hero idle for 1.2 track1 face/sad
