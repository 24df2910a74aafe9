# Level 17: the museum at night. The Crow's ticket led the girl here. In the
# dinosaur hall she gets past the laser eye and under the T-rex; in the treasure
# room she tiptoes past the dozing guard and opens the glass case the Crow sits on,
# over its shiny hoard. The Crow flies out of the skylight towards the funfair.
use Common
save her

# The dinosaur hall (the backdrop): the laser eye hangs at x -2.4, its beam sweeps
# the floor from x -3.6 to -1.2; the T-rex stands on x 3.1 with its low ribs from
# x 1 to 2.9 and its skull over x -1..1. The treasure room (Room2, over it from
# stage 3): the guard dozes at x -1.9, the armour stands against the wall at 1.35,
# the glass case is on x 1.7..4.3 with the Crow on top, under the skylight.
cast
  Hero   hero    skin Girl                at -6.5,-3                       order 20
  Guard  people  skin Guard   anim sleep  at -1.9,-3      scale 1.1        order 19  hidden
  Crow   crow    skin Egg                 at 3.3,0.05     scale -0.6,0.6   order 21  hidden

props
  Background  sprite bg   at 0,0            order 0
  Room2                   at 0,0            order 1   hidden
  # the dinosaur hall
  Eye                     at -2.4,3.66      order 11
  EyeOff                  at -2.4,3.66      order 12  hidden
  Laser  group            at -2.4,3.3                          # turns about the lens
    Beam                  at 0,-3.12        order 21
  Zap                     at -2.6,-0.8      order 22  hidden
  AlarmA                  at -4.3,4.4       order 11  hidden
  RedWash                 at 0,0            order 30  hidden
  Ticket                  at -4.0,-1.7      order 22  hidden
  Mirror  sprite roundmirror  at -2.55,-1.0     order 22  hidden
  Scissors                at -2.45,-1.4     turn 10  order 22  hidden
  Box    sprite cardbox   at -4.4,-2.12     order 22  hidden
  Skull                   at 0.06,0.33      order 14
  Ribs                    at 1.93,-0.46     order 13
  Spine                   at 3.43,-1.0      order 12
  Leg                     at 2.85,-1.57     order 21
  BonePile                at 2.8,-2.72      order 12  hidden
  Board  sprite skateboard  at -1.3,-2.68   order 19  hidden
  Ladder                  at -0.55,-1.55    turn -14  order 19  hidden
  Throw  group            at -1.45,-1.9                        # the lasso flies out from her hand
    Lasso                 at 0,0            order 22  hidden
  # the treasure room
  Chair                   at -1.9,-3        order 18  hidden
  Keys                    at -1.5,-2.45     order 21  hidden
  Armour                  at 1.35,-3        order 11  hidden
  Helmet                  at 1.35,-0.5      order 12  hidden
  Glass                   at 3.3,-1.79      order 14  hidden
  Crack                   at 2.7,-1.0       order 15  hidden
  AlarmB                  at 1.0,4.4        order 11  hidden
  Zzz    sprite Skeletons/Dragon/zzz.svg  at -1.4,-0.6  scale 0.6  order 22  hidden
  Socks                   at 1.3,-2.75      order 22  hidden
  Shoes  sprite squeakyshoes  at 1.3,-2.7   order 22  hidden
  Skates sprite rollerskates  at 1.3,-2.7   order 22  hidden
  Note1  sprite note      at -3.2,-2.4      order 22  hidden
  Note2  sprite note      at -2.4,-2.3      order 22  hidden
  Rod                     at -0.15,-2.0      scale -1,1  order 22  hidden
  Line   group            at -1.65,-0.9     turn -84           # the fishing line from the rod's tip
    Hookline              at 0,0            order 22  hidden
  Hammer                  at 1.4,-1.7       order 22  hidden
  Magnet                  at -0.85,-1.4     turn 90   order 22  hidden
  Flashlight              at -1.25,-1.95    order 21  hidden
  TorchBeam               at -1.15,-1.95    order 23  hidden
  Feather                 at 3.3,6.6        order 22  hidden
  # particle effects: "show" plays one where it stands
  Sparks  group           at -2.4,3.3                 hidden
    component ParticleEffect effect=Effects/FireSparks overrideSorting=true sortingOrder=22
  Smoke   group           at -2.4,3.4                 hidden
    component ParticleEffect effect=Effects/SmokePuff overrideSorting=true sortingOrder=22
  Clatter group           at 1.4,-2.9                 hidden
    component ParticleEffect effect=Effects/Dust
  Dizzy   group           at -1.8,0.1                 hidden
    component ParticleEffect effect=Effects/Stars
  Dizzy2  group           at 0.6,-0.7                 hidden
    component ParticleEffect effect=Effects/Stars
  Glint   group           at -1.5,-2.45               hidden
    component ParticleEffect effect=Effects/Sparkle
  Shine   group           at 3.3,-1.3                 hidden
    component ParticleEffect effect=Effects/Sparkle
  Bump    group           at 0.7,-2.9                 hidden
    component ParticleEffect effect=Effects/Dust

places
  offstage   -6.5,-3
  door       -4.4,-3          # in the dinosaur hall, before the laser eye
  rexfront   -1.8,-3          # past the eye, before the T-rex
  roomdoor   -4.4,-3          # in the treasure room, before the guard
  casefront   0.2,-3          # past the guard, before the glass case

# ---- the ticket, the hall, the Crow with the egg ---------------------------------
story intro
  place Hero at offstage
  + zoom -1.5 in 0.8
  + show Crow
  + place Crow at -6.6,6.2 scale 0.6,0.6
  move Crow to 6.8,4.6 in 3 playing fly ease InOutSine
  + sound Whoosh after 0.8
  + sound Whoosh after 1.9
  + repeat Tick 8 in 3 vol 0.4
  hide Crow
  + zoom 0 in 0.6

story action
  walk Hero to door in 2 speed 0.7
  + steps in 2
  appear Ticket in 0.3
  + sound Sparkle
  anim Hero think
  + move Ticket by 0,0.4 in 1.6 ease OutSine
  hide Ticket in 0.2
  anim Hero point

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + place Hero at door

# ---- the laser eye -------------------------------------------------------------
stage laser
  intro
    reset
    rotate Laser to 11 in 0.8 ease InOutSine
    + anim Hero surprised
    + repeat Tick 8 in 3.2 vol 0.4
    rotate Laser to -11 in 1.6 ease InOutSine
    rotate Laser to 0 in 0.8 ease InOutSine
    + anim Hero idle for 0.8

  pass Mirror  picture opt_roundmirror
    move Hero to -3.6,-3 in 0.9 playing sneak
    anim Hero idle for 0.25
    + anim Hero point
    + appear Mirror after 0.15
    + sound Sparkle after 0.15
    rotate Laser to -3 in 0.5 ease InOutSine
    + scale Laser to 1,0.67 in 0.5 ease InOutSine
    show Zap in 0.05
    + sound Pop
    move Zap to -2.4,3.3 in 0.3 ease InQuad
    show Sparks in 0.3
    + show Smoke
    + hide Zap
    + sound Crack
    + sound Fire vol 0.6
    show EyeOff in 0.4
    + hide Laser
    + shake Eye 0.1 in 0.4
    hide Mirror in 0.2
    + hide Sparks
    cheer Hero
    walk Hero to rexfront in 1.4
    + steps in 1.4

  fail Scissors
    move Hero to -3.6,-3 in 0.9 playing sneak
    anim Hero idle for 0.25
    + anim Hero point
    + appear Scissors after 0.15
    rotate Laser to -3 in 0.4 ease OutSine
    scale Scissors to 1,0.4 in 0.15
    + sound Tick
    scale Scissors to 1 in 0.15
    scale Scissors to 1,0.4 in 0.15
    + sound Tick
    scale Scissors to 1 in 0.15
    show AlarmA in 0.05
    + show RedWash
    + fade RedWash to 0 in 0.01
    anim Hero surprised
    + repeat Ding 4 in 1.6
    + fade RedWash to 0.3 in 0.4
    + jump Scissors to -2.2,-2.9 height 0.5 in 0.6
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0.3 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4

  fail Box  picture opt_cardbox
    show Box in 0.05
    + place Box at -4.4,0.5
    move Box to -4.4,-2.12 in 0.4 ease InQuad
    + fade Hero to 0 in 0.4
    + sound Thud after 0.35
    jump Box to -3.8,-2.12 height 0.25 in 0.5
    + sound Step after 0.45
    + rotate Laser to -6 in 1.5 ease InOutSine
    jump Box to -3.2,-2.12 height 0.25 in 0.5
    + sound Step after 0.45
    jump Box to -2.6,-2.12 height 0.25 in 0.5
    + sound Step after 0.45
    rotate Laser to -2 in 0.3
    show AlarmA in 0.05
    + show RedWash
    + fade RedWash to 0 in 0.01
    move Box by 0,2 in 0.5 ease OutQuad
    + fade Box to 0 in 0.5
    + place Hero at -2.6,-3
    + fade Hero to 1 in 0.2
    + anim Hero surprised
    + repeat Ding 4 in 1.6
    + fade RedWash to 0.3 in 0.4
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0.3 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4

# ---- the T-rex ------------------------------------------------------------------
stage rex
  intro
    reset
    anim Hero surprised
    anim Hero think

  pass Board  picture opt_skateboard
    appear Board in 0.3
    + sound Pop
    jump Hero to 0.1,-2.07 height 0.4 in 0.5
    + rotate Hero to 90 in 0.5
    + anim Hero idle for 0.5 track1 face/happy
    move Hero Board by 8.6,0 in 2.8 ease InOutSine
    + sound Whoosh after 0.6
    + sound Whoosh after 1.7
    fadescreen in 1.2
    + show Room2 Chair Keys Armour Helmet Glass Guard Crow after 0.55
    + hide Eye EyeOff Skull Ribs Spine Leg Board after 0.55
    + place Hero at offstage turn 0 after 0.55
    + place Crow at 3.3,0.05 after 0.55
    walk Hero to roomdoor in 1.6
    + steps in 1.6
    + repeat Snore 1 in 2 vol 0.6
    cheer Hero

  fail Ladder
    show Ladder in 0.05
    + place Ladder scale 1,0.1
    + sound Creak
    scale Ladder to 1 in 0.5 ease OutBack
    walk Hero to -1.05,-3 in 0.6
    climb Hero to -0.6,-0.3 in 1.4
    + repeat StepWood 4 in 1.4
    jump Hero to 0.2,0.9 height 0.6 in 0.5
    + hide Ladder after 0.3
    anim Hero cheer
    + shake Skull 0.12 in 1
    + shake Ribs 0.12 in 1
    + shake Spine 0.1 in 1
    + shake Leg 0.1 in 1
    + repeat Creak 2 in 1
    move Hero to 0.4,-3 in 0.6 ease InQuad
    + anim Hero fall for 0.1
    + jump Skull to -0.2,-2.6 height 0.3 in 0.6
    + rotate Skull to 24 in 0.6
    + move Ribs to 0.5,-1.8 in 0.6 ease InQuad
    + rotate Ribs to -18 in 0.6
    + move Spine Leg by 0,-1.6 in 0.5 ease InQuad
    + fade Spine Leg to 0 in 0.5
    + show BonePile after 0.4
    + sound SlideDown
    shake 0.3 in 0.6
    + show Clatter
    + repeat Thud 3 in 0.6
    + sound Crack
    + anim Hero sit for 0.6 track1 face/surprised
    anim Hero sit for 1.4 track1 face/sad
    + show Dizzy2

  fail Rope
    show Throw/Lasso in 0.05
    + place Throw scale 0.1,1
    + rotate Throw to 75 in 0.05
    anim Hero throw
    + scale Throw to 0.8,1 in 0.5 ease OutSine after 0.3
    + sound Whoosh after 0.3
    anim Hero pull for 0.9
    + rotate Skull to -8 in 0.3
    + sound Creak
    hide Throw/Lasso in 0.05
    + sound Pop
    jump Skull to -1.75,-0.55 height 1.2 in 0.6
    + rotate Skull to 0 in 0.6
    + anim Hero surprised
    move Hero to -1.3,-3 in 0.5 playing walk track1 face/scared
    + move Skull by 0.5,0 in 0.5
    + sound Thud
    move Hero to -2.1,-3 in 0.7 playing walk track1 face/scared
    + move Skull by -0.8,0 in 0.7
    + repeat Step 3 in 0.7
    anim Hero sit for 1.4 track1 face/sad
    + move Skull by 0,-0.34 in 0.2
    + show Dizzy

# ---- the dozing guard ------------------------------------------------------------
stage guard
  intro
    reset
    anim Hero idle for 0.4
    show Zzz in 0.05
    + sound Snore vol 0.7
    move Zzz by 0.3,0.8 in 2 ease OutSine
    + fade Zzz to 0 in 2
    + anim Hero sneak for 2

  pass Socks
    appear Socks in 0.3
    + sound Pop
    hide Socks in 0.3
    + place Socks at -4.3,-2.75
    move Hero to casefront in 4 playing sneak speed 0.7
    + repeat Snore 2 in 4 vol 0.7
    + show Zzz
    + place Zzz at -1.3,-0.6
    + fade Zzz to 1 in 0.01
    + move Zzz by 0.3,1.4 in 4 ease OutSine
    anim Hero cheer for 0.3 track1 face/happy
    + hide Zzz

  fail Shoes  picture opt_squeakyshoes
    appear Shoes in 0.3
    + place Shoes at -4.3,-2.7
    hide Shoes in 0.3
    move Hero to -3.2,-3 in 1.2 playing sneak
    + repeat Squeak 2 in 1.2
    + appear Note1 after 0.4
    move Hero to -0.9,-3 in 1.2 playing sneak
    + repeat Squeak 2 in 1.2
    + appear Note2 after 0.4
    + hide Note1
    anim Guard surprised
    + hide Note2
    + sound SlideUp
    + anim Crow react
    show Flashlight TorchBeam in 0.2
    + anim Guard idle for 0.2
    anim Hero scared for 1.6
    + anim Guard point for 1.6 track1 face/angry

  fail Skates  picture opt_rollerskates
    appear Skates in 0.3
    + place Skates at -4.3,-2.7
    hide Skates in 0.3
    move Hero to 0.65,-3 in 1.4 playing scared ease InQuad
    + sound Whoosh
    shake Armour 0.12 in 0.6
    + show Bump
    + sound Thud
    + sound Crack
    + jump Helmet to 0.65,-0.72 height 1 in 0.6
    + scale Helmet to 1.3 in 0.6
    anim Guard surprised
    + anim Hero sit for 0.8 track1 face/surprised
    + move Helmet by 0,-0.34 in 0.2
    + anim Crow react
    show Flashlight TorchBeam in 0.2
    + anim Guard idle for 0.2
    anim Hero sit for 1.6 track1 face/sad
    + anim Guard point for 1.6 track1 face/angry

# ---- the glass case -----------------------------------------------------------------
stage case
  intro
    reset
    show Glint
    + anim Hero think
    + sound Sparkle
    + repeat Snore 1 in 1.6 vol 0.6

  pass Rod  picture opt_fishingrod
    place Hero at casefront scale -1,1 in 0.2
    + appear Rod
    anim Hero throw
    + show Line/Hookline after 0.3
    + place Line scale 0.05,1
    + scale Line to 0.52,1 in 0.4 ease OutSine after 0.3
    + sound Whoosh after 0.3
    anim Hero pull for 1.2
    + scale Line to 0.05,1 in 1.2 ease InOutSine
    + move Keys to -1.65,-0.9 in 1.2 ease InOutSine
    + hide Glint
    + sound Coin
    + repeat Snore 1 in 1.2 vol 0.6
    hide Rod Line/Hookline in 0.1
    + place Hero at casefront scale 1,1
    walk Hero to 2.3,-3 in 1.1
    + move Keys to 3.25,-2.35 in 0.9 ease InOutSine
    + steps in 0.9
    rotate Keys to 90 in 0.3
    + sound Tick
    anim Crow react
    + sound SlideUp
    anim Crow fly-off
    + sound Whoosh
    move Crow to 3.5,11.5 in 1.8 playing fly ease InSine
    + move Glass by 0,1.1 in 0.6 ease OutBack after 0.5
    + show Shine after 0.8
    + sound Sparkle after 0.8
    + anim Hero point for 1.8
    show Feather in 0.05
    + sound Cheer
    move Feather to 1.8,-2.85 in 2.2 ease OutSine
    + rotate Feather to 20 in 2.2 ease InOutSine
    + anim Hero general/win3 for 2.2

  fail Hammer
    appear Hammer in 0.2
    anim Hero throw
    + rotate Hammer to -70 in 0.4 ease InQuad after 0.3
    + move Hammer to 2.3,-1.2 in 0.4 ease InQuad after 0.3
    show Crack in 0.05
    + place Crack scale 0.2
    + sound Crack
    + shake 0.15 in 0.3
    scale Crack to 1 in 0.2 ease OutBack
    + hide Hammer
    show AlarmB in 0.05
    + show RedWash
    + fade RedWash to 0 in 0.01
    anim Guard surprised
    + repeat Ding 4 in 1.6
    + fade RedWash to 0.3 in 0.4
    + anim Crow caw
    show Flashlight TorchBeam in 0.2
    + anim Guard idle for 0.2
    + fade RedWash to 0 in 0.2
    fade RedWash to 0.3 in 0.4
    + anim Hero scared for 0.4
    + anim Guard point for 1.6 track1 face/angry
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0.3 in 0.4
    + anim Hero scared for 0.4
    fade RedWash to 0 in 0.4
    + anim Hero scared for 0.4

  fail Magnet
    place Hero at casefront scale -1,1 in 0.2
    anim Hero idle for 0.25
    + anim Hero point
    + appear Magnet after 0.15
    + sound SlideUp
    move Guard Chair Keys Glint by 0.4,0 in 0.7 ease InQuad
    + sound Whoosh
    shake 0.15 in 0.3
    + sound Thud
    anim Guard surprised
    + anim Hero surprised
    + anim Crow caw
    anim Hero scared for 1.6
    + anim Guard point for 1.6 track1 face/angry
