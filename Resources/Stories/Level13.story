# Level 13: the bazaar town. The Crow fled over the dunes to a town and waits on
# a roof. The girl rides a donkey cart through the crowd, charms the rope out of
# the snake charmer's basket up to the roofs, finds the Crow behind the lamp that
# glints and trades the merchant her shiny button to get past him; the Crow
# drops onto a wagon on the road out of town, to the canyon.
use Common
save her

# The lane (bg): the ground is y -3, the tall house on the right from x 3.2 with
# its roof at y 2.6; the snake charmer's basket against its wall. Up on the roofs
# (Roofs, over the lane's props): the lamp stall at x -0.2, its counter's top at
# y -1.85 (the Crow crouches behind it), the merchant before his stall at x 3.3.
cast
  Hero  hero  skin Girl  at -6.5,-3                          order 20
  Crow  crow  skin Egg   at 4.5,2.6     scale -0.5,0.5       order 13

props
  Background  sprite bg   at 0,0                  order 0
  CrowdL                  at -1.35,-1.6           order 15
  CrowdR                  at 0.35,-1.6            order 15
  Rug                     at -3.0,-2.78           order 12  hidden
  Basket                  at 2.8,-2.13            order 14
  Lid                     at 2.8,-1.35            order 15
  Rope                    at 2.8,0.5              order 13  hidden
  Ropewild                at 2.8,-0.55            order 13  hidden
  Cobra                   at 2.8,-1.45            order 13  hidden
  Cart                    at -9,-1.95             order 21  hidden
  Pungi                   at 2.05,-1.2    flip    order 22  hidden
  Note1   sprite note     at 1.5,-0.6             order 22  hidden
  Note2   sprite note     at 1.5,-0.6             order 22  hidden
  Scissors                at 2.05,-2.0            order 22  hidden
  Trumpet                 at 1.05,-0.95           order 22  hidden
  Ropeheap                at 0.6,-0.1             order 22  hidden
  # up on the roofs
  Roofs                   at 0,0                  order 1   hidden
  Lampstall               at -0.2,-1.45           order 14  hidden
  Lamptall                at -1.0,-1.4            order 15  hidden
  Lampglint               at -0.15,-1.58          order 15  hidden
  Lampround               at 0.65,-1.52           order 15  hidden
  Merchant                at 3.3,-1.55            order 16  hidden
  Merchantpleased         at 3.3,-1.55            order 16  hidden
  # out of the town gate, at the end
  Gate                    at 0,0                  order 2   hidden
  Wagon                   at -2.5,-1.7            order 21  hidden
  Button                  at 1.8,-1.5             order 22  hidden
  Coin                    at 1.8,-1.5             order 22  hidden
  Cake                    at 1.8,-1.5             order 22  hidden
  Moth                    at 0.65,-1.4            order 22  hidden
  Soot                    at -1.5,-0.8            order 21  hidden
  # particle effects: "show" plays one where it stands
  Dizzy       group       at -4.4,-0.7                   hidden    # pushed out of the crowd
    component ParticleEffect effect=Effects/Stars
  DustRug     group       at -3.0,-3                     hidden    # the rug flops down
    component ParticleEffect effect=Effects/Dust
  DustLid     group       at 3.9,-3                      hidden    # the lid lands
    component ParticleEffect effect=Effects/Dust
  Glint       group       at -0.1,-1.55                  hidden    # the egg's shine behind the lamp
    component ParticleEffect effect=Effects/Sparkle
  Puff        group       at -0.75,-1.2                  hidden    # soot from the tall lamp
    component ParticleEffect effect=Effects/SmokePuff
  Shine       group       at 1.8,-1.5                    hidden    # the button
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  entrance   -3.8,-3
  inthecart  -3.8,-2.45       # standing in the cart's box, parked beside her
  basket     1.6,-3
  roof       3.5,2.6
  roofperch  4.5,2.6
  hiding     -0.1,-3          # behind the lamp stall's counter
  lamps      -2.0,-3
  merchant   2.0,-3

story intro
  place Hero at offstage
  + place Crow at -7,7 scale -0.5,0.5
  + zoom -1.5 in 0.8
  + anim Crow fly for 2
  move Crow to roofperch in 2 ease OutSine
  + sound Whoosh after 1.2
  anim Crow caw
  + sound Caw after 0.1
  anim Crow idle for 0.4
  zoom 0 in 0.6

story action
  walk Hero to entrance in 2
  + steps in 2
  anim Hero surprised
  anim Hero point
  + anim Crow caw
  + sound Caw after 0.1
  anim Hero idle for 0.3

level intro
  anim Hero idle for 0.5
  + music Desert vol 0.6
  + place Hero at entrance
  + place Crow at roofperch scale -0.5,0.5

# ---- the crowd in the lane ---------------------------------------------------------------
stage crowd
  intro
    reset
    anim Hero think
    + sound Cheer vol 0.3

  pass Cart  picture opt_donkeycart
    appear Cart in 0.05
    move Cart to -6.4,-1.95 in 1 ease OutSine
    + repeat Ding 3 in 1 vol 0.6
    jump CrowdL to -2.3,-0.7 height 0.5 in 0.7
    + scale CrowdL to 0.6 in 0.7
    + fade CrowdL to 0 in 0.7
    + jump CrowdR to 1.4,-0.7 height 0.5 in 0.7 after 0.1
    + scale CrowdR to 0.6 in 0.7 after 0.1
    + fade CrowdR to 0 in 0.7 after 0.1
    + sound Whoosh
    move Cart to -2.47,-1.95 in 1.2 ease OutSine
    + steps in 1.2
    jump Hero to inthecart height 1 in 0.5
    + sound StepWood after 0.45
    move Hero Cart by 3.1,0 in 1.8 ease InOutSine
    + repeat Ding 4 in 1.8 vol 0.5
    + anim Hero cheer for 1.8
    jump Hero to 0.0,-3 height 1 in 0.5
    + order Cart 18
    + move Cart to 9,-1.95 in 1.6 ease InSine
    cheer Hero

  fail Hand
    walk Hero to -2.7,-3 in 0.6
    + steps in 0.6
    anim Hero push for 1.2
    + shake CrowdL 0.06 in 1.2
    scale CrowdL to 1.08,0.94 in 0.15
    + sound Boing
    jump Hero to -4.4,-3 height 0.8 in 0.5
    + scale CrowdL to 1 in 0.3 ease OutBack
    anim Hero sit track1 face/sad
    + show Dizzy
    + sound SlideDown

  fail Rug
    appear Rug in 0.3
    + sound Pop
    walk Hero to -3.0,-3 in 0.5
    anim Hero sit for 0.5
    anim Hero cheer
    + move Rug by 0,0.15 in 0.3 ease OutSine
    + sound Magic vol 0.6
    move Rug by 0,-0.15 in 0.2 ease InQuad
    + show DustRug
    + sound Thud
    anim Hero sit track1 face/sad

# ---- the snake charmer's basket --------------------------------------------------------------
stage basket
  intro
    reset
    walk Hero to basket in 1.2
    + steps in 1.2
    anim Crow caw
    + sound Caw after 0.1
    anim Hero think

  pass Pungi
    appear Pungi in 0.2
    + sound Pop
    anim Hero general/win5
    + show Note1
    + move Note1 to 2.6,0.2 in 1.2 ease OutSine
    + show Note2 after 0.4
    + move Note2 to 2.2,0.6 in 1.2 ease OutSine after 0.4
    + repeat Chime 1 in 1.6 vol 0.7
    jump Lid to 3.9,-2.78 height 1 in 0.6
    + hide Note1 Note2
    + show DustLid after 0.55
    + sound Thud after 0.55
    show Rope in 0.05
    + place Rope at 2.8,-2.5 scale 1,0.02
    move Rope to 2.8,0.5 in 1.6 ease OutSine
    + scale Rope to 1 in 1.6 ease OutSine
    + sound Magic
    + hide Pungi
    walk Hero to 2.8,-3 in 0.6
    climb Hero to 2.8,1.0 in 2.2
    + repeat Creak 2 in 2.2 vol 0.5
    jump Hero to roof height 0.8 in 0.5
    anim Crow caw
    + sound Caw after 0.1
    + anim Hero surprised
    anim Crow fly-off
    + sound Whoosh
    move Crow to 8,5 in 1 playing fly ease InSine
    + walk Hero to 6.2,2.6 in 1.2
    fadescreen in 1
    + show Roofs after 0.5
    + hide CrowdL CrowdR Basket Lid Rope after 0.5
    + show Lampstall Lamptall Lampglint Lampround Merchant after 0.5
    + place Hero at offstage after 0.5
    + place Crow at hiding scale 0.45,0.45 after 0.5

  fail Scissors
    appear Scissors in 0.2
    rotate Scissors to -30 in 0.15
    + sound Crack
    rotate Scissors to 0 in 0.15
    show Cobra in 0.05
    + place Cobra at 2.8,-2.5 scale 1,0.05
    + hide Scissors
    move Cobra to 2.8,-1.45 in 0.4 ease OutBack
    + scale Cobra to 1 in 0.4 ease OutBack
    + jump Lid to 3.9,-2.78 height 1 in 0.6
    + sound SlideUp
    jump Hero to 0.3,-3 height 0.8 in 0.5
    + anim Hero surprised
    anim Hero scared for 1.2
    + rotate Cobra to -8 in 0.3
    + rotate Cobra to 8 in 0.6 after 0.3
    + sound Squeak
    sad Hero
    + rotate Cobra to 0 in 0.3

  fail Trumpet
    appear Trumpet in 0.2
    + sound Pop
    anim Hero cheer
    + sound SlideUp
    + shake 0.12 in 0.6
    jump Lid to 3.9,-2.78 height 2 in 0.6
    + show Ropewild in 0.05
    + place Ropewild at 2.8,-2.5 scale 1,0.05
    + hide Trumpet
    move Ropewild to 2.8,-0.55 in 0.3 ease OutBack
    + scale Ropewild to 1 in 0.3 ease OutBack
    + show DustLid after 0.55
    rotate Ropewild to -25 in 0.2
    rotate Ropewild to 20 in 0.25
    + sound Whoosh
    hide Ropewild
    + show Ropeheap
    + place Ropeheap at 1.6,1.8
    move Ropeheap to 1.6,-0.35 in 0.4 ease OutBounce
    + sound Thud after 0.3
    anim Hero sit track1 face/sad
    + move Ropeheap to 1.6,-1.0 in 0.4 ease InQuad

# ---- up on the roofs: the lamp stall ------------------------------------------------------------
stage lamps
  intro
    reset
    walk Hero to lamps in 1.4
    + steps in 1.4
    anim Hero think
    + show Glint
    + move Crow to -0.1,-2.45 in 0.3 after 0.5
    + move Crow to hiding in 0.3 after 1.0
    + sound Sparkle after 0.4

  pass Brasslamp  picture opt_brasslamp
    walk Hero to -0.7,-3 in 0.6
    anim Hero push for 1.2
    + rotate Lampglint to 10 in 0.3
    + rotate Lampglint to -10 in 0.6 after 0.3
    + rotate Lampglint to 0 in 0.3 after 0.9
    + sound Squeak after 0.6
    move Crow to -0.1,-1.7 in 0.3 ease OutBack
    + anim Crow react
    + hide Glint
    + rotate Lampglint to -70 in 0.3
    + move Lampglint to 0.4,-1.65 in 0.3
    + sound SlideUp
    + anim Hero surprised
    anim Crow fly-off
    + sound Whoosh
    move Crow to 4.6,-0.3 in 1.2 playing fly ease InOutSine
    anim Crow caw
    + sound Caw after 0.1
    + anim Hero point

  fail Tallamp
    walk Hero to -1.5,-3 in 0.4
    anim Hero push for 1
    + rotate Lamptall to 8 in 0.5
    + rotate Lamptall to 0 in 0.5 after 0.5
    show Puff in 0.05
    + sound Whoosh
    anim Hero surprised
    + show Soot after 0.3
    sad Hero

  fail Roundlamp
    walk Hero to 0.05,-3 in 0.9
    + steps in 0.9
    anim Hero push for 0.8
    + rotate Lampround to 8 in 0.4
    + rotate Lampround to 0 in 0.4 after 0.4
    show Moth in 0.05
    + place Moth at 0.65,-1.4
    move Moth to 0.6,0.1 in 0.4 ease OutSine
    + sound Squeak
    move Moth to -0.4,-0.5 in 0.4 ease InOutSine
    + anim Hero scared for 1.2
    move Moth to 0.5,-0.9 in 0.4 ease InOutSine
    move Moth to -0.3,0.2 in 0.4 ease InOutSine
    move Moth to -5,3 in 0.8 ease InSine
    + sad Hero

# ---- the merchant --------------------------------------------------------------------------------
stage merchant
  intro
    reset
    walk Hero to merchant in 1.5
    + steps in 1.5
    anim Crow caw
    + sound Caw after 0.1
    rotate Merchant to 5 in 0.2
    rotate Merchant to -5 in 0.3
    rotate Merchant to 0 in 0.2

  pass Button
    appear Button in 0.2
    + show Shine
    + sound Sparkle
    anim Hero point
    + move Button to 3.0,-1.2 in 0.8 ease OutSine after 0.2
    hide Merchant
    + show Merchantpleased
    + sound Coin
    jump Merchantpleased to 3.3,-1.55 height 0.4 in 0.4
    + move Button to 3.3,-0.2 in 0.4
    + hide Shine
    move Merchantpleased Button by 1.1,0 in 0.8 ease InOutSine
    walk Hero to 2.6,-3 in 0.8
    + steps in 0.8
    anim Crow caw
    + sound Caw after 0.1
    + anim Hero surprised
    anim Crow fly-off
    + sound Whoosh
    move Crow to 6,6 in 1 playing fly ease InSine
    + anim Hero point for 1
    # out of the gate: the Crow lands on a wagon that rolls off to the canyon
    fadescreen in 1
    + show Gate after 0.5
    + hide Lampstall Lamptall Lampglint Lampround Merchantpleased Button after 0.5
    + place Hero at -4.1,-3 after 0.5
    + show Wagon after 0.5
    + place Crow at -6,4 scale 0.45,0.45 after 0.5
    move Wagon to -0.2,-1.7 in 1.6 ease OutSine
    + move Crow to -0.5,-0.72 in 1.6 playing fly ease OutSine
    + repeat Ding 4 in 1.6 vol 0.5
    + walk Hero to -3.2,-3 in 1.2
    anim Crow caw
    + sound Caw after 0.1
    + anim Hero surprised
    move Wagon Crow by 8,0 in 2.4 ease InSine
    + anim Crow idle for 2.4
    + repeat Ding 4 in 2 vol 0.4
    + walk Hero to -1.2,-3 in 1.4
    anim Hero point
    cheer Hero
    + sound Cheer vol 0.6

  fail Coin
    appear Coin in 0.2
    + sound Coin
    move Coin to 2.9,-1.1 in 0.6 ease OutSine
    rotate Merchant to 6 in 0.2
    rotate Merchant to -6 in 0.3
    rotate Merchant to 0 in 0.2
    jump Coin to 2.3,-2.9 height 0.5 in 0.5
    + sound Coin
    sad Hero

  fail Cake
    appear Cake in 0.2
    + sound Pop
    move Cake to 3.3,-0.3 in 0.6 ease OutSine
    scale Cake to 0.1 in 0.4
    + sound Growl
    hide Cake
    + jump Merchant to 3.3,-1.55 height 0.25 in 0.3
    rotate Merchant to 6 in 0.2
    rotate Merchant to -6 in 0.3
    rotate Merchant to 0 in 0.2
    sad Hero
