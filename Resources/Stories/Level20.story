# Level 20: across the swamp after the Crow. Zeraz crosses the mud on stilts, hops
# the big lily pads, sends the gator after a rubber duck and walks through the
# mosquitoes under a net hat; on the far bank the Crow circles over a bamboo forest.
use Common
save him

# The backdrop is a panorama 40 units wide; the camera goes from stop to stop.
snippet pan_start in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-12.4,0,-10] easeType=InOutSine in $time
snippet pan_mud in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-9.75,0,-10] easeType=InOutSine in $time
snippet pan_pond in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-3.25,0,-10] easeType=InOutSine in $time
snippet pan_gator in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[3.25,0,-10] easeType=InOutSine in $time
snippet pan_reeds in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[9.75,0,-10] easeType=InOutSine in $time
snippet pan_end in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[11.6,0,-10] easeType=InOutSine in $time

# The ground is at y -3: the mud from x -11.3 to -8.3, the pond from -6 to -0.6
# (its water at -3.2), the ditch under the plank bridge from 6.2 to 7.6. A head is
# about 2.25 above the feet.
cast
  Crow  crow                at -17,5.5    scale 0.45,0.45  order 14
  Girl  hero  skin Girl     at -14.2,-3                    order 19
  Hero  hero  skin Zeraz    at -13.0,-3

props
  Background  sprite bg        at 0,0            order 0
  Stilts                       at -11.55,-3.0    order 21  hidden
  Plank                        at -10.5,-2.97    order 12  hidden
  Mudfront                     at -9.8,-3.0      order 22
  Bigpad1     sprite bigpad    at -4.9,-3.2      order 11
  Bigpad2     sprite bigpad    at -3.3,-3.2      order 11
  Bigpad3     sprite bigpad    at -1.7,-3.2      order 11
  Smallpad1   sprite smallpad  at -4.1,-3.2      order 11
  Smallpad2   sprite smallpad  at -2.5,-3.2      order 11
  Pondfront                    at -3.3,-3.2      order 22
  Weed                         at -4.0,-1.85     order 23  hidden
  Gator                        at 3.6,-3.0       order 12
  Gatoryawn                    at 3.6,-3.0       order 12  hidden
  Ditchfront                   at 6.9,-3.3       order 22
  Rubberduck                   at 1.45,-1.6      order 22  hidden
  Note1       sprite note      at 1.5,-0.4       order 22  hidden
  Note2       sprite note      at 1.5,-0.4       order 22  hidden
  Mosq1       sprite mosquito  at 10.2,-0.6      order 22
  Mosq2       sprite mosquito  at 10.7,-1.1      order 22
  Mosq3       sprite mosquito  at 10.4,-1.6      order 22
  Mosq4       sprite mosquito  at 11.0,-0.4      order 22
  Mosq5       sprite mosquito  at 10.9,-1.9      order 22
  Nethat                       at 8.4,-0.75      order 23  hidden
  Bumps                        at 8.45,-0.7      order 23  hidden
  Fan                          at 8.9,-1.5       order 22  hidden
  Splash      group            at -4.1,-3.2               hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Dust        group            at -7.4,-3.0               hidden
    component ParticleEffect effect=Effects/Dust

places
  start      -13.0,-3
  mudedge    -11.9,-3
  farmud     -7.4,-3
  pondedge   -6.4,-3
  pad1       -4.9,-3.15
  pad2       -3.3,-3.15
  pad3       -1.7,-3.15
  pondfar    -0.1,-3
  gatorleft   1.0,-3
  bridge      6.9,-3
  reedsedge   8.4,-3
  farbank    12.2,-3

# Where level 19 ended: from the attic the girl saw the Crow fly over the swamp.
# Down at its edge, the Crow goes over their heads; Zeraz sets off after it.
story intro
  pan_start in 0.01
  move Crow to -8,6.5 in 2.2 playing fly
  + sound Caw after 0.6
  + anim Girl point
  + anim Hero point after 0.4
  anim Girl wave

story action
  walk Hero to mudedge in 1.2
  + steps in 1.2
  + pan_mud in 1.2
  + anim Girl wave
  anim Hero idle for 0.3

level intro
  anim Hero idle for 0.5
  + pan_mud in 0.01
  + music Adventure vol 0.6
  + place Hero at mudedge
  + place Crow at 17,5.5
  + hide Girl

# Thick mud: a foot in it, and it sucks.
stage mud
  intro
    reset
    + pan_mud in 0.01
    move Hero to -11.2,-3.4 in 0.4 ease InSine
    + sound Bubble
    anim Hero surprised
    move Hero to mudedge in 0.3 ease OutSine
    + sound Bubble vol 0.6
    anim Hero think

  pass Stilts  picture opt_swampstilts
    appear Stilts in 0.2
    + sound Pop
    jump Hero to -11.55,-2.36 height 0.4 in 0.4              # up onto the foot rests
    move Hero Stilts by 4.1,0 in 2.4 ease InOutSine          # and over the mud, high and dry
    + repeat StepWood 5 in 2.4
    jump Hero to farmud height 0.5 in 0.5
    + hide Stilts
    + place Dust at farmud
    + show Dust after 0.45
    cheer Hero
    walk Hero to pondedge in 1.2
    + steps in 1.2
    + pan_pond in 1.2

  fail Wellies
    walk Hero to -10.3,-3 in 0.8
    move Hero to -10.3,-3.9 in 0.7 ease OutSine               # in to the knees
    + repeat Bubble 2 in 0.7
    anim Hero pull for 1.6                                   # and stuck fast
    anim Hero cry

  fail Plank
    appear Plank in 0.2
    + sound Thud
    walk Hero to -9.85,-2.97 in 1                             # the plank ends halfway
    move Hero to -9.3,-3.0 in 0.3
    move Hero to -9.3,-4.2 in 0.7 ease OutSine                # one step off it: up to his middle
    + rotate Plank to 8 in 0.4
    + repeat Bubble 2 in 0.7
    + anim Hero surprised
    anim Hero cry

# The pond: big pads and little ones.
stage pond
  intro
    reset
    + pan_pond in 0.01
    move Smallpad1 by 0,-0.12 in 0.4 ease InOutSine
    + sound Bubble
    move Smallpad1 by 0,0.12 in 0.4 ease InOutSine
    anim Hero think

  pass Bigpad
    jump Hero to pad1 height 0.8 in 0.5
    + sound Boing after 0.4
    jump Hero to pad2 height 0.8 in 0.5
    + sound Boing after 0.4
    jump Hero to pad3 height 0.8 in 0.5
    + sound Boing after 0.4
    jump Hero to pondfar height 0.8 in 0.5
    + place Dust at pondfar
    + show Dust after 0.45
    cheer Hero
    walk Hero to gatorleft in 0.8
    + steps in 0.8
    + pan_gator in 1.2

  fail Smallpad
    jump Hero to -4.1,-3.15 height 0.8 in 0.5
    move Hero Smallpad1 by 0,-1.1 in 0.5 ease InQuad         # too small to hold him
    + place Splash at -4.1,-3.2
    + show Splash
    + sound Splash
    + anim Hero surprised
    anim Hero swim for 1.2
    anim Hero cry

  fail Flippers
    jump Hero to -4.0,-4.1 height 1 in 0.6                    # a dive
    + place Splash at -4.0,-3.2
    + show Splash after 0.5
    + sound Splash after 0.5
    anim Hero swim for 1.2
    + show Weed after 0.6                                    # the weed wraps round him
    + sound Bubble after 0.6
    anim Hero cry

# A gator lies across the path and yawns.
stage gator
  intro
    reset
    + pan_gator in 0.01
    show Gatoryawn in 0.1
    + hide Gator
    + sound Growl
    anim Hero surprised
    show Gator in 0.1                                        # snap
    + hide Gatoryawn
    + sound Thud
    + shake 0.1 in 0.3
    anim Hero think

  pass Rubberduck
    appear Rubberduck in 0.2
    + sound Squeak
    jump Rubberduck to 6.9,-3.3 height 3 in 1 ease Linear    # thrown far over the gator
    + anim Hero throw
    show Splash in 0.05
    + place Splash at 6.9,-3.3
    + sound Splash
    + hide Rubberduck
    move Gator to 6.9,-3.0 in 1.2 ease InOutSine              # after it goes the gator
    + sound Growl after 0.3
    move Gator to 6.9,-4.0 in 0.4 ease InQuad                 # into the ditch
    hide Gator in 0.05
    + sound Splash
    cheer Hero
    walk Hero to reedsedge in 2.4                            # and over the bridge
    + steps in 2.4
    + pan_reeds in 2.4

  fail Tiptoe
    move Hero to 1.5,-3 in 1.2 playing sneak
    show Gatoryawn in 0.1                                    # it was not asleep
    + hide Gator
    + sound Growl
    show Gator in 0.1
    + hide Gatoryawn
    + sound Thud
    + shake 0.15 in 0.3
    jump Hero to 0.2,-3 height 1.2 in 0.6
    + anim Hero surprised
    anim Hero scared for 1

  fail Note
    show Note1 in 0.05                                       # a song
    + sound Chime
    + move Note1 to 2.4,1.2 in 1.2 ease OutSine
    + move Note2 to 1.8,1.6 in 1 ease OutSine after 0.4
    + show Note2 after 0.4
    + anim Hero idle for 1.2 track1 face/happy
    show Gatoryawn in 0.1                                    # it wakes, and snaps at the notes
    + hide Gator Note1 Note2
    + sound Growl
    show Gator in 0.1
    + hide Gatoryawn
    + sound Thud
    + shake 0.15 in 0.3
    anim Hero scared for 0.8
    anim Hero cry

# A cloud of mosquitoes in the reeds.
stage reeds
  intro
    reset
    + pan_reeds in 0.01
    move Mosq1 Mosq3 Mosq5 by -0.5,0.3 in 0.5 ease InOutSine
    + move Mosq2 Mosq4 by -0.4,-0.3 in 0.5 ease InOutSine
    + repeat Squeak 5 in 1 vol 0.3
    + anim Hero scared for 1
    move Mosq1 Mosq3 Mosq5 by 0.5,-0.3 in 0.5 ease InOutSine
    + move Mosq2 Mosq4 by 0.4,0.3 in 0.5 ease InOutSine
    anim Hero think

  pass Nethat
    appear Nethat in 0.2
    + sound Pop
    move Mosq1 Mosq2 Mosq3 to 9.1,-0.8 in 0.4 ease InSine     # they try, and bounce off the net
    + move Mosq4 Mosq5 to 9.2,-0.5 in 0.4 ease InSine
    + anim Hero idle for 0.4 track1 face/happy
    move Mosq1 Mosq2 by 1.6,0.8 in 0.5 ease OutSine
    + move Mosq3 Mosq4 Mosq5 by 1.8,-0.4 in 0.5 ease OutSine
    + sound Boing vol 0.5
    walk Hero to farbank in 2.6                              # and he walks right through
    + move Nethat by 3.8,0 in 2.6
    + move Mosq1 Mosq2 Mosq3 Mosq4 Mosq5 by 6,3 in 2.6
    + steps in 2.6
    + pan_end in 2.6
    move Crow to 15.5,4.2 in 1.2 playing fly                  # the Crow, over the bamboo
    + sound Caw after 0.4
    + anim Hero point
    move Crow to 14.2,5.2 in 0.8 playing fly
    + scale Crow to -0.45,0.45 in 0.05
    move Crow to 19,6.5 in 1 playing fly
    + scale Crow to 0.45,0.45 in 0.05
    cheer Hero

  fail Slap
    anim Hero push for 0.8                                   # a slap: he misses
    + move Mosq1 Mosq2 Mosq3 Mosq4 Mosq5 by 0,1 in 0.4 ease OutSine
    + sound Thud after 0.3
    move Mosq1 Mosq2 Mosq3 to 8.9,-0.6 in 0.4 ease InSine    # and they bite
    + move Mosq4 Mosq5 to 8.6,-0.3 in 0.4 ease InSine
    show Bumps in 0.2
    + sound Pop
    anim Hero scared for 1.2                                 # itchy
    anim Hero cry

  fail Fan
    appear Fan in 0.2
    rotate Fan to 30 in 0.2
    + sound Whoosh
    + move Mosq1 Mosq2 Mosq3 Mosq4 Mosq5 by 1.2,0.4 in 0.4 ease OutSine
    rotate Fan to -30 in 0.2
    + sound Whoosh
    move Mosq1 Mosq2 Mosq3 to 8.7,-0.6 in 0.5 ease InSine    # they come back, all at once
    + move Mosq4 Mosq5 to 8.2,-0.9 in 0.5 ease InSine
    + rotate Fan to 0 in 0.2
    + repeat Squeak 4 in 0.5 vol 0.4
    scale Hero to -1,1 in 0.05
    move Hero to 6.6,-3 in 0.8 playing run                   # he runs back over the bridge
    + move Mosq1 Mosq2 Mosq3 Mosq4 Mosq5 by -1.8,0 in 0.8
    + hide Fan
    + repeat StepWood 4 in 0.8
    anim Hero cry
