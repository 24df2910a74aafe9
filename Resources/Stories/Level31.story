# Level 31: the toymaker's clockwork workshop. Through the keyhole the girl follows
# the Crow in: she rides a crate up the conveyor belt, stops the gears to hop across
# them, drums the tin soldiers away and waits for the cuckoo, which startles the Crow
# off the clock; flying away it knocks down a book that falls open on a wizard's
# library.
use Common
save her

# Each stage is a corner of the workshop, shown under the screen fade. The floor is
# y -3; the belt's top runs from (-2.2,-2.5) up to the bench at (2.4,0.7).
cast
  Hero     hero   skin Girl   at -2.75,-3
  Crow     crow   skin Egg    at -9.5,6     scale 0.55,0.55   order 23

# Pictures stand where their centres are; the notes give where they touch down.
props
  Background  sprite bg        at 0,0                        order 0
  # the belt
  Bench                        at 5.1,-1.1                   order 10     # top 0.7
  Belt                         at 0.26,-1.13   turn 34.82    order 11
  Bin                          at -3.95,-2.31                order 19     # foot -3; in front once she lands in it
  Crate                        at -1.95,-1.69  turn 34.82    order 22     hidden
  Skates      sprite rollerskates  at -2.75,-2.8             order 21     hidden
  Ladder                       at -1.28,-1.52  turn -55.18   order 12     hidden
  # the gears
  Pit                          at 0.9,-6.5                   order 5      hidden   # top -3
  Gear1       sprite gear      at -1.1,-3.94                 order 11     hidden   # tips at -3
  Gear2       sprite gear      at 0.9,-3.94                  order 11     hidden
  Gear3       sprite gear      at 2.9,-3.94                  order 11     hidden
  LeverBox                     at -3.95,-2.59                order 11     hidden
  Handle                       at -3.95,-2.22  turn 30       order 10     hidden
  Stick                        at -1.75,-2.3                 order 21     hidden
  StickA      sprite sticka    at -1.5,-2.6                  order 21     hidden
  StickB      sprite sticka    at -1.5,-2.6    turn 90       order 21     hidden
  OilCan      sprite clockworkoilcan  at -2.1,-1.6  turn -40  order 21    hidden
  # the soldiers
  Soldier1    sprite soldier   at 1.0,-1.88                  order 18     hidden
  Soldier2    sprite soldier   at 2.4,-1.88                  order 17     hidden
  Soldier3    sprite soldier   at 3.8,-1.88                  order 16     hidden
  Drum                         at -2.35,-1.75                order 21     hidden
  Trumpet                      at -2.35,-0.95                order 21     hidden
  Ball        sprite ball      at -2.55,-2.75                order 21     hidden    # rests on the floor
  BlockA      sprite blocka    at -1.95,-2.65                order 19     hidden
  BlockB      sprite blockb    at -1.25,-2.65                order 19     hidden
  BlockC      sprite blockc    at -1.6,-1.95                 order 19     hidden
  # the cuckoo clock
  Shelf                        at -2.2,2.9                   order 10     hidden   # top 3.14
  Book                         at -2.2,3.6                   order 12     hidden
  BookOpen                     at -0.5,-2.3                  order 21     hidden
  Pendulum                     at 1.6,-0.2                   order 9      hidden
  WeightL     sprite weight    at 1.1,-1.25                  order 9      hidden
  WeightR     sprite weight    at 2.1,-1.55                  order 9      hidden
  Clock                        at 1.6,1.8                    order 10     hidden   # face 1.34, door 3.0
  DoorOpen                     at 1.6,3.0                    order 11     hidden
  Cuckoo                       at 1.6,2.75                   order 12     hidden
  HourHand                     at 1.6,1.34     turn -90      order 12     hidden
  MinuteHand                   at 1.6,1.34     turn 30       order 13     hidden
  Spring                       at -0.5,-2.55                 order 19     hidden
  Bread                        at -2.05,-1.5                 order 21     hidden
  # particle effects: "show" plays one where it stands
  Bump        group   at -3.95,-2.3                          hidden
    component ParticleEffect effect=Effects/Dust
  Ouch        group   at -3.2,0   scale 0.6                  hidden
    component ParticleEffect effect=Effects/Stars
  Oil         group   at -1.4,-2.9                           hidden
    component ParticleEmitter looping=false duration=0.6 rate=14 maxParticles=12 shape=Point direction=-90 spread=10 speed=[0.5,1] lifetime=[0.4,0.6] size=[0.12,0.18] gravity=[0,-6] sprite=Art/Effects/drop.svg colors=["#3A3A3A","#5A4A30"] sortingOrder=24
  Glint       group   at -0.5,-2.4                           hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.6,-3
  start      -2.75,-3
  entry      -3.2,-3         # where each later corner begins
  bylever    -3.0,-3         # the gears' corner begins by the lever
  onbench    3.9,0.7
  under      -2.5,-3         # below the clock

story intro
  place Hero at offstage
  + repeat Tick 8 in 3
  move Crow to 9.5,5.2 in 3.4 playing fly ease InOutSine
  + sound Caw after 1
  + walk Hero to start in 2 after 0.6
  + steps in 2 after 0.6
  anim Hero surprised
  anim Hero point

story action
  anim Hero point
  anim Hero think

level intro
  anim Hero idle for 0.5
  + music Festive vol 0.6
  + place Hero at start

# ---- the belt -------------------------------------------------------------------------
stage belt
  intro
    reset
    anim Hero think
    + repeat Tick 6 in 1.6 vol 0.6

  # A crate comes round the roller: she hops in and the belt carries her up.
  pass Crate picture opt_clockworkcrate fade
    grow Crate in 0.3
    + sound Pop
    jump Hero to -1.6,-2.05 height 0.8 in 0.6
    + sound Boing
    move Crate Hero by 3.68,2.56 in 3 ease InOutSine
    + repeat Tick 10 in 3 vol 0.6
    + anim Hero idle for 3 track1 face/happy
    jump Hero to onbench height 0.6 in 0.5
    + sound StepWood after 0.4
    + move Crate to 2.8,1.22 in 0.5 after 0.2
    + rotate Crate to 0 in 0.5 after 0.2
    cheer Hero
    walk Hero to 6.6,0.7 in 1.6
    + steps in 1.6

  # Skates only roll: down the steep belt she goes, backwards into the spares.
  fail RollerSkates
    appear Skates in 0.2
    + sound Pop
    move Hero to -1.9,-2.29 in 0.5
    + move Skates to -1.9,-2.09 in 0.5
    + rotate Skates to 34.82 in 0.3
    + repeat Squeak 2 in 0.5
    move Hero to -1.2,-1.8 in 0.6
    + move Skates to -1.2,-1.6 in 0.6
    + repeat Squeak 2 in 0.6
    anim Hero scared for 0.4 track1 face/scared
    move Hero to -2.3,-3 in 0.6 ease InQuad
    + move Skates to -2.3,-2.8 in 0.6 ease InQuad
    + rotate Skates to 0 in 0.2 after 0.4
    + sound SlideDown
    move Hero to -3.0,-3 in 0.25
    + move Skates to -3.0,-2.8 in 0.25
    + order Bin 22
    jump Hero to -3.95,-2.85 height 0.9 in 0.5
    + hide Skates after 0.2
    show Bump in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero

  # The belt pulls the ladder from under her feet and tips it onto the bench.
  fail Ladder
    appear Ladder in 0.2
    + sound Thud
    jump Hero to -1.75,-2.2 height 0.5 in 0.4
    move Ladder by 2.3,1.6 in 1.2
    + repeat Tick 4 in 1.2 vol 0.6
    + anim Hero scared for 0.3 track1 face/scared
    + fall Hero to -2.6,-3 in 0.4 after 0.3
    + show Bump after 0.7
    + place Bump at -2.6,-3
    + sound Thud after 0.7
    move Ladder to 3.8,0.97 in 0.6
    + rotate Ladder to -90 in 0.6
    + sound Thud after 0.5
    anim Hero sit track1 face/sad

# ---- the gears ------------------------------------------------------------------------
# Three gears turn in the pit: while they spin nobody can stand on them.
snippet spin in $time
  rotate Gear1 Gear3 to -45 in $time
  + rotate Gear2 to 45 in $time
  + sound Tick
  place Gear1 turn 0
  + place Gear2 turn 0
  + place Gear3 turn 0

stage gears
  intro
    reset
    + hide Bench Belt Bin Crate
    + show Pit Gear1 Gear2 Gear3 LeverBox Handle
    + place Hero at bylever
    spin in 0.4
    spin in 0.4
    spin in 0.4
    anim Hero think

  # The stop lever: the gears wind down and their teeth make stepping stones.
  pass Lever picture opt_clockworklever fade
    place Hero at bylever scale -1,1 in 0.05
    anim Hero pull
    + rotate Handle to -30 in 0.4 after 0.2
    + sound Creak after 0.2
    place Hero at bylever scale 1,1 in 0.05
    spin in 0.5
    spin in 0.8
    rotate Gear1 Gear3 to -45 in 1.2 ease OutSine
    + rotate Gear2 to 45 in 1.2 ease OutSine
    + anim Hero idle for 1.2 track1 face/happy
    place Gear1 turn 0
    + place Gear2 turn 0
    + place Gear3 turn 0
    jump Hero to -1.1,-3 height 0.8 in 0.5
    + sound StepWood after 0.45
    jump Hero to 0.9,-3 height 0.8 in 0.5
    + sound StepWood after 0.45
    jump Hero to 2.9,-3 height 0.8 in 0.5
    + sound StepWood after 0.45
    jump Hero to 4.6,-3 height 0.8 in 0.5
    cheer Hero
    walk Hero to 6.8,-3 in 1
    + steps in 1

  # A stick jammed in the teeth: the gears snap it in two.
  fail Stick
    walk Hero to -2.5,-3 in 0.5
    + steps in 0.5
    appear Stick in 0.2
    anim Hero push
    + move Stick to -1.45,-2.55 in 0.4
    spin in 0.3
    hide Stick in 0.05
    + show StickA StickB
    + sound Crack
    jump StickA to -0.2,-5 height 1.2 in 0.8
    + jump StickB to -2.0,-5 height 1 in 0.8
    + anim Hero surprised
    anim Hero sit track1 face/sad

  # Oil only makes them spin faster: the first gear flings her back.
  fail OilCan picture opt_clockworkoilcan
    walk Hero to -2.6,-3 in 0.5
    + steps in 0.5
    appear OilCan in 0.2
    rotate OilCan to -80 in 0.3
    + show Oil
    + sound Drip
    spin in 0.25
    hide OilCan in 0.05
    + repeat Whoosh 1 in 0.9
    spin in 0.15
    spin in 0.15
    spin in 0.15
    spin in 0.15
    jump Hero to -1.1,-3 height 0.6 in 0.4
    jump Hero to -3.2,-3 height 1.2 in 0.6
    show Bump in 0.05
    + place Bump at -3.2,-3
    + sound Thud
    anim Hero sit track1 face/sad

# ---- the tin soldiers -----------------------------------------------------------------
snippet march in $time
  jump Soldier1 to 1.0,-1.88 hops 6 height 0.12 in $time
  + jump Soldier2 to 2.4,-1.88 hops 6 height 0.12 in $time
  + jump Soldier3 to 3.8,-1.88 hops 6 height 0.12 in $time
  + repeat StepWood 6 in $time

stage soldiers
  intro
    reset
    + hide Pit Gear1 Gear2 Gear3 LeverBox Handle
    + show Soldier1 Soldier2 Soldier3
    + place Hero at entry
    + place Soldier1 at 5.4,-1.88
    + place Soldier2 at 6.8,-1.88
    + place Soldier3 at 8.2,-1.88
    march in 2
    + anim Hero surprised
    anim Hero think

  # A drum roll: the soldiers about-turn and march away in step; she follows.
  pass Drum fade
    appear Drum in 0.2
    anim Hero idle for 1 track1 face/happy
    + repeat Knock 2 in 1
    + shake Drum 0,0.06 in 1 vibrato 12
    place Soldier1 scale -1,1 in 0.1
    + place Soldier2 scale -1,1
    + place Soldier3 scale -1,1
    jump Soldier1 to 5.4,-1.88 hops 6 height 0.12 in 2.2
    + jump Soldier2 to 6.8,-1.88 hops 6 height 0.12 in 2.2
    + jump Soldier3 to 8.2,-1.88 hops 6 height 0.12 in 2.2
    + repeat Knock 3 in 2.2
    + walk Hero to 1.2,-3 in 2.2 after 0.4
    + move Drum to 2.05,-1.75 in 2.2 after 0.4
    cheer Hero
    + hide Drum
    walk Hero to 6.8,-3 in 1.4
    + steps in 1.4

  # A trumpet blast sounds the charge: they rush at her and bowl her over.
  fail Trumpet
    appear Trumpet in 0.2
    anim Hero idle for 0.6 track1 face/happy
    + sound SlideUp
    jump Soldier1 to -2.5,-1.88 hops 4 height 0.15 in 0.8
    + jump Soldier2 to -1.1,-1.88 hops 4 height 0.15 in 0.8
    + jump Soldier3 to 0.3,-1.88 hops 4 height 0.15 in 0.8
    + repeat StepWood 8 in 0.8
    + hide Trumpet after 0.6
    jump Hero to -4.0,-3 height 0.8 in 0.5
    + show Ouch
    + place Ouch at -3.4,-0.3
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero sit track1 face/sad

  # A wall of blocks: they march straight into it and it tumbles onto her.
  fail Blocks picture opt_clockworkblocks
    grow BlockA in 0.2
    grow BlockB in 0.2
    grow BlockC in 0.2
    + sound Pop
    jump Soldier1 to -0.55,-1.88 hops 4 height 0.12 in 1.2
    + jump Soldier2 to 0.85,-1.88 hops 4 height 0.12 in 1.2
    + jump Soldier3 to 2.25,-1.88 hops 4 height 0.12 in 1.2
    + repeat StepWood 4 in 1.2
    move BlockA to -2.5,-2.65 in 0.4
    + rotate BlockA to 90 in 0.4
    + move BlockB to -1.85,-2.65 in 0.4
    + rotate BlockB to -90 in 0.4
    + jump BlockC to -3.2,0.1 height 0.8 in 0.4
    + sound Thud
    show Ouch in 0.05
    + place Ouch at -3.2,0.2
    + anim Hero surprised
    jump BlockC to -4.05,-2.65 height 0.4 in 0.4
    + rotate BlockC to 120 in 0.4
    + sound Thud after 0.3
    anim Hero sit track1 face/sad

  # Bowling a ball at them: it bounces off their tin boots and bowls her over.
  fail Ball picture opt_clockworkbowl
    appear Ball in 0.2
    move Ball to 0.5,-2.75 in 0.8 after 0.3
    + anim Hero throw
    + rotate Ball to -900 in 0.8 after 0.3
    + sound Whoosh after 0.3
    rotate Soldier1 to 6 in 0.12
    + sound Knock
    move Ball to -2.9,-2.75 in 0.6 ease OutQuad
    + rotate Soldier1 to 0 in 0.12
    + rotate Ball to 0 in 0.6
    + anim Hero surprised
    jump Hero to -3.9,-3 height 0.5 in 0.4
    + show Ouch
    + place Ouch at -3.9,-0.3
    + sound Thud
    anim Hero sit track1 face/sad

# ---- the cuckoo clock -----------------------------------------------------------------
stage clock
  intro
    reset
    + hide Soldier1 Soldier2 Soldier3
    + show Shelf Book Pendulum WeightL WeightR Clock HourHand MinuteHand
    + place Hero at under
    + place Crow at 1.6,4.08 scale -0.55,0.55
    rotate Pendulum to 12 in 0.6 ease InOutSine
    + sound Tick
    + anim Hero point
    rotate Pendulum to -12 in 0.6 ease InOutSine
    + sound Tick
    + anim Crow caw
    + sound Caw
    rotate Pendulum to 0 in 0.3 ease OutSine
    + sound Tick

  # On the hour the cuckoo springs out under the Crow: it flees, knocking down a
  # book that falls open on a wizard's library.
  pass Cuckoo picture opt_clockworkcuckoo
    anim Hero think
    + rotate MinuteHand to 0 in 1.2
    + repeat Tick 4 in 1.2
    show DoorOpen Cuckoo in 0.05
    + place Cuckoo at 1.6,3.0 scale 0.3
    + sound Pop
    move Cuckoo to 1.6,2.72 in 0.4 ease OutBack
    + scale Cuckoo to 1.2 in 0.4 ease OutBack
    + sound Bell vol 0.6
    anim Crow react
    + sound Caw
    + anim Hero surprised
    move Crow to -1.9,4.7 in 0.7 playing fly
    + rotate Book to 40 in 0.5 after 0.2
    + move Cuckoo to 1.6,3.0 in 0.4 after 0.3
    + scale Cuckoo to 0.3 in 0.4 after 0.3
    move Crow to -9.5,7.4 in 1.4 playing fly
    + move Book to -0.5,-2.6 in 0.6 ease InQuad
    + rotate Book to 90 in 0.6
    + hide Cuckoo DoorOpen after 0.5
    hide Book in 0.05
    + show BookOpen Glint
    + sound Thud
    + sound Magic
    anim Hero cheer
    anim Hero point

  # A spring bounces her up, but the Crow only hops aside and laughs.
  fail Spring
    walk Hero to -0.5,-3 in 0.6
    + steps in 0.6
    appear Spring in 0.2
    jump Hero to -0.5,-3 height 2.4 in 0.9
    + sound Boing
    + anim Crow react
    + jump Crow to 1.6,4.08 height 0.7 in 0.5 after 0.3
    show Bump in 0.05
    + place Bump at -0.5,-3
    + hide Spring
    + sound Thud
    anim Crow caw
    + sound Caw
    + anim Hero sit track1 face/sad
    anim Hero sit track1 face/sad

  # Bread: the Crow swoops down, snatches it and is back on the clock.
  fail Bread
    appear Bread in 0.2
    + anim Hero point
    anim Crow fly-off
    move Crow to -1.5,-1.4 in 0.6 playing fly
    hide Bread in 0.05
    + sound Caw
    move Crow to 1.6,4.08 in 0.8 playing fly
    + anim Hero surprised
    anim Crow caw
    + sound Caw
    sad Hero
