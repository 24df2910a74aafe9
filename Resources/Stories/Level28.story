# Level 28: the thunder tower. The Crow flew into the storm to a black tower on
# the clouds; Zeraz crosses the pouring rain in a raincoat, opens the buzzing iron
# door in rubber gloves, rides the lift cage up past the broken steps and waits out
# the lightning on a rubber mat: its flash lights a map in the sky to the moon.
use Common
save him

# The girl comes along a step behind him.
cast
  Hero   hero   skin Zeraz  at -2.6,-3    scale 0.8          order 20
  Girl   hero   skin Girl   at -4.3,-3    scale 0.8          order 19
  Crow   crow   skin Egg    at 7.6,6.4    scale 0.5          order 21    # gone on ahead

# Pictures stand where their centres are; the notes give where they touch down.
props
  Background  sprite bg  at 0,0                          order 0
  SkyMap                 at 0.6,4.6                      order 2   hidden     # its moon at 1.8,5.3
  Tower                  at 2.2,5.4                      order 10             # foot 8.4 below, walkway 8 above the foot, roof 16
  Ground                 at 0,-3.76                      order 11             # top at y -3
  Walk                   at 0,-3.32                      order 12  hidden     # top at y -3
  Puddle                 at -0.6,-3.02                   order 12             # lies on the ground
  Door                   at 1.43,-1.75                   order 13             # hinged at x 1.43, foot -3
  CageBack    sprite cageback   at -2.88,-1.85           order 11  hidden     # foot at y -3, x -3.73 to -2.03
  CageFront   sprite cagefront  at -2.88,-1.85           order 22  hidden
  Crank                  at -2.25,-2.2                   order 23  hidden
  Rod                    at 1.4,-1.3                     order 12  hidden     # tip at 1.4,0.2
  Mat                    at 0.2,-2.86                    order 12  hidden     # top at y -2.77
  Coat                   at -2.6,-2.0                    order 22  hidden     # worn: his feet 1.0 below
  Umbrella               at -2.25,-2.3                   order 22  hidden     # the grip in his hand
  UmbrellaOut sprite umbrellaout  at -2.25,-2.3          order 22  hidden
  Paper                  at -2.6,-0.5                    order 22  hidden
  PaperSoggy  sprite papersoggy  at -2.6,-1.05           order 22  hidden
  Gloves      sprite thundertowergloves  at 1.0,-2.25    order 22  hidden
  Bucket      sprite waterbucket         at 1.1,-2.3     order 22  hidden
  RopeThrow   sprite rope    at -0.45,-2.2               order 22  hidden
  RopeHeap               at -0.8,-0.5                    order 22  hidden     # on his head
  Ladder                 at 0.95,-1.75    turn -8        order 13  hidden     # leant on the rod
  ZapHair                at 0.9,-0.76                    order 22  hidden     # his feet 2.24 below
  ZapSoot     sprite zapsoot  at 0.9,-0.76               order 22  hidden
  Bolt                   at 1.88,2.2                     order 25  hidden     # strikes the rod's tip
  Flash                  at 0,0                          order 30  hidden
  # particle effects: "show" plays one where it stands
  Rain        group      at 0,10
    component ParticleEffect effect=Effects/Rain
  DoorSparks  group      at 2.2,-1.75                               hidden
    component ParticleEmitter looping=true rate=18 maxParticles=28 shape=Box shapeSize=[1.3,2.2] direction=90 spread=360 speed=[0.4,1.2] lifetime=[0.15,0.3] size=[0.12,0.22] sprite=Art/Effects/spark.svg colors=["#9FE3FF","#FCE38A","#FFFFFF"] sortingOrder=24
  ZapBurst    group      at 1.45,-2.2                               hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":24}] maxParticles=30 shape=Circle shapeRadius=0.2 direction=90 spread=360 speed=[2,5] lifetime=[0.2,0.45] size=[0.15,0.28] drag=2 sprite=Art/Effects/spark.svg colors=["#9FE3FF","#FCE38A","#FFFFFF"] sortingOrder=24
  Smoke       group      at 0.9,-0.9                                hidden
    component ParticleEffect effect=Effects/SmokePuff
  Splash      group      at 1.9,-2.2                                hidden
    component ParticleEffect effect=Effects/Splash
  Dust        group      at 1.9,-3                                  hidden
    component ParticleEffect effect=Effects/Dust
  Glint       group      at 1.4,0.2                                 hidden
    component ParticleEffect effect=Effects/Sparkle
  BumpStars   group      at -0.8,-0.2                               hidden
    component ParticleEffect effect=Effects/Stars

places
  start      -2.6,-3
  girlstart  -4.3,-3
  door       0.75,-3
  doorin     2.2,-3
  walkdoor   -0.4,-3
  walkz      -0.8,-3
  walkg      -1.55,-3
  cagez      -2.5,-3
  cageg      -3.25,-3
  roofz      -1.0,-3
  onmat      0.2,-2.8
  merlon     2.4,-2.38

# First play: the Crow flies into the storm and up over the tower; lightning
# flashes and the heroes look up at it in the rain.
story intro
  place Crow at -7.4,4.4
  + repeat Rain 1 in 3 vol 0.5
  move Crow to 7.6,8.4 in 3 playing fly
  + sound Caw after 1.2
  + anim Hero surprised after 0.8
  + anim Girl point after 1.0
  show Flash in 0.1
  + sound Rumble
  hide Flash in 0.05
  anim Hero scared for 1.2 track1 face/scared
  + anim Girl scared for 1.2 track1 face/scared

story action
  anim Hero point
  + anim Girl think

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6

stage rain
  intro
    reset
    anim Hero scared for 1.2 track1 face/scared
    + anim Girl idle for 1.2 track1 face/sad
    + repeat Rain 1 in 1.2 vol 0.6
    anim Hero think

  # In a raincoat the rain only runs off him: he walks dry to the door.
  pass Raincoat  picture opt_thundertowerraincoat
    appear Coat in 0.2
    + sound Pop
    anim Hero idle for 0.5 track1 face/happy
    walk Hero to door in 2.2
    + move Coat to 0.75,-2.0 in 2.2
    + steps in 2.2
    cheer Hero
    + anim Girl general/win3

  # The wind turns the umbrella inside out and throws him back in the puddles.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    anim Hero idle for 0.4 track1 face/happy
    + sound Wind
    hide Umbrella in 0.05
    + show UmbrellaOut
    + place UmbrellaOut at -2.25,-2.3
    move Hero UmbrellaOut by -0.6,1.4 in 0.6 ease OutQuad
    + anim Hero surprised
    + sound Whoosh
    move Hero to -3.2,-3 in 0.45 ease InQuad
    + move UmbrellaOut to -7,7 in 1.2
    + rotate UmbrellaOut to 120 in 1.2
    show Dust in 0.05
    + place Dust at -3.2,-3
    + sound Splash
    sad Hero
    + anim Girl surprised

  # Running for it: his feet hit the puddle and he slides along it on his back.
  fail Run  picture opt_thundertowerrun
    anim Hero idle for 0.3 track1 face/angry
    move Hero to -0.95,-3 in 0.6 playing run
    + repeat Step 3 in 0.6
    show Splash in 0.05
    + place Splash at -0.7,-3
    + sound Splash
    + anim Hero fall
    + anim Girl surprised
    move Hero to 0.2,-3 in 0.6 ease OutQuad
    + sound SlideDown
    anim Hero sit track1 face/sad
    + repeat Drip 3 in 1.2
    + anim Girl idle for 1.2 track1 face/sad

  # The newspaper soaks through and flops over his face.
  fail Newspaper  picture opt_thundertowernewspaper
    appear Paper in 0.2
    + sound Pop
    anim Hero idle for 1.2 track1 face/happy
    + repeat Rain 1 in 1.2 vol 0.6
    hide Paper in 0.05
    + show PaperSoggy
    + place PaperSoggy at -2.6,-0.7
    move PaperSoggy to -2.6,-1.05 in 0.4 ease InQuad
    + sound Drip
    anim Hero scared for 1.2 track1 face/sad
    + repeat Drip 3 in 1.2
    + anim Girl idle for 1.2 track1 face/sad

stage door
  intro
    reset
    + hide Coat
    + show DoorSparks
    + place Girl at girlstart
    walk Girl to -0.6,-3 in 1.4
    + steps in 1.4
    + repeat Zap 2 in 1.4 vol 0.4
    anim Hero surprised
    + sound Zap
    anim Hero think

  # Rubber gloves keep the buzz out of his hands: he pushes the door open.
  pass Gloves  picture opt_thundertowergloves
    appear Gloves in 0.2
    + sound Pop
    walk Hero to 1.05,-3 in 0.3
    + move Gloves to 1.35,-2.25 in 0.3
    anim Hero push for 1.6
    + repeat Zap 2 in 1.6 vol 0.4
    + scale Door to 0.1,1 in 1.4 ease InOutSine after 0.2
    + sound Door after 0.2
    hide Gloves DoorSparks in 0.05
    cheer Hero
    walk Hero to doorin in 0.8
    + fade Hero to 0 in 0.8
    + walk Girl to 1.0,-3 in 0.8
    walk Girl to doorin in 0.8
    + fade Girl to 0 in 0.8

  # Bare hands on the buzzing door: zap, and his hair stands on end.
  fail Palms
    walk Hero to 1.05,-3 in 0.3
    anim Hero push for 0.4
    show Flash ZapBurst in 0.1
    + sound Zap
    + show ZapHair
    + place ZapHair at 1.05,-0.76
    + shake 0.15 in 0.3
    hide Flash in 0.05
    move Hero ZapHair by -0.8,0 in 0.4 ease OutQuad
    + anim Hero scared for 1.2 track1 face/scared
    + sound SlideDown
    + anim Girl surprised
    anim Hero idle for 1 track1 face/sad

  # Water on the buzzing door makes a bigger bang: he is left sooty and smoking.
  fail WaterBucket  picture opt_waterbucket
    appear Bucket in 0.2
    anim Hero throw
    + move Bucket to 1.4,-1.9 in 0.3 after 0.2
    + rotate Bucket to -60 in 0.3 after 0.2
    show Splash in 0.05
    + sound Splash
    hide Bucket in 0.05
    + show Flash ZapBurst
    + sound Zap
    + shake 0.25 in 0.4
    wait 0.1
    hide Flash in 0.05
    + show ZapSoot Smoke
    + place ZapSoot at 0.75,-0.76
    + place Smoke at 0.75,-0.6
    anim Hero scared for 1.2 track1 face/scared
    + anim Girl surprised
    anim Hero idle for 1 track1 face/sad

stage steps
  intro
    reset
    + hide Ground Puddle Door DoorSparks Coat
    + show Walk CageBack CageFront Crank
    + place Tower at -0.4,-2.6
    + place Hero at walkdoor
    + place Girl at walkdoor
    walk Girl to walkg in 1
    + fade Girl to 1 in 0.4
    + steps in 1
    walk Hero to walkz in 0.5
    + fade Hero to 1 in 0.4
    anim Hero think
    + anim Girl idle for 1.6 track1 face/thinking

  # The lift cage: he cranks, and it carries them both up past the broken steps.
  pass Lift  picture opt_thundertowerlift
    walk Girl to cageg in 0.8
    + steps in 0.8
    walk Hero to cagez in 0.9
    anim Hero pull for 0.8
    + rotate Crank to -170 in 0.8
    + repeat Tick 4 in 0.8
    move CageBack CageFront Crank Hero Girl by 0,12 in 3 ease InSine
    + anim Hero pull for 3
    + rotate Crank to -340 in 0.8
    + repeat Tick 12 in 3
    + sound SlideUp after 0.5
    + anim Girl general/win3

  # Jumping the gap: it is too far up; he slips off and lands on the walkway.
  fail Leap  picture opt_thundertowerleap
    walk Hero to 0.0,-3 in 0.5
    jump Hero to 0.47,-2.3 height 0.4 in 0.4
    + sound Step
    jump Hero to 1.22,-1.6 height 0.4 in 0.4
    + sound Step
    jump Hero to 2.1,-1.0 height 0.9 in 0.5
    + sound SlideUp
    + anim Hero surprised
    fall Hero to 2.1,-3 in 0.5
    + sound SlideDown
    show Dust in 0.05
    + place Dust at 2.1,-3
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
    + anim Girl surprised

  # A rope thrown up has nothing to catch on: it drops back on his head.
  fail Rope
    appear RopeThrow in 0.2
    anim Hero throw
    + move RopeThrow to 2.6,0.3 in 0.6 ease OutQuad after 0.3
    + sound Whoosh after 0.3
    move RopeThrow to -0.8,-0.9 in 0.5 ease InQuad
    hide RopeThrow in 0.05
    + show RopeHeap BumpStars
    + place RopeHeap at -0.8,-0.5
    + place BumpStars at -0.8,-0.2
    + sound Thud
    anim Hero idle for 1.2 track1 face/sad
    + anim Girl surprised

stage roof
  intro
    reset
    + hide Ground Puddle Door DoorSparks Coat Walk
    + show CageBack CageFront Crank Rod
    + place Tower at -0.4,-10.6
    + place CageBack at -2.88,-13.85
    + place CageFront at -2.88,-13.85
    + place Crank at -2.25,-14.2
    + place Hero at -2.5,-15
    + place Girl at -3.25,-15
    + place Crow at merlon scale -0.5,0.5
    move CageBack CageFront Crank Hero Girl by 0,12 in 2 ease OutSine
    + repeat Tick 8 in 2
    walk Hero to roofz in 0.8
    + steps in 0.8
    anim Crow caw
    + sound Caw
    show Flash in 0.1
    + sound Rumble
    hide Flash in 0.05
    anim Hero scared for 1.2 track1 face/scared
    + anim Girl scared for 1.2 track1 face/scared

  # On the rubber mat he is safe as the bolt hits the rod: its flash lights a map
  # in the clouds, and the startled Crow flies off along it to the moon.
  pass Mat  picture opt_thundertowermat
    appear Mat in 0.2
    + sound Pop
    walk Hero to onmat in 0.6
    anim Hero idle for 0.6 track1 face/scared
    show Bolt Flash Glint in 0.1
    + sound Crack
    + sound Rumble
    + shake 0.2 in 0.4
    hide Flash in 0.05
    + hide Bolt after 0.25
    + show SkyMap
    + fade SkyMap to 0 in 0.01
    fade SkyMap to 1 in 0.8
    + anim Hero surprised
    + sound Magic
    anim Crow react
    + sound Caw
    anim Crow fly-off
    move Crow to 2.5,1.5 in 0.7 playing fly
    move Crow to 1.8,5.3 in 1.2 playing fly
    + scale Crow to -0.2,0.2 in 1.2
    + anim Hero point
    + anim Girl point
    hide Crow in 0.05
    cheer Hero
    + anim Girl general/win3

  # Grabbing the iron rod as the bolt hits it: zap, hair on end.
  fail Rod  picture opt_thundertowerrod
    walk Hero to 1.0,-3 in 0.8
    + steps in 0.8
    anim Hero push for 0.5
    show Bolt Flash ZapBurst in 0.1
    + place ZapBurst at 1.4,-2.2
    + sound Zap
    + show ZapHair Smoke
    + place ZapHair at 1.0,-0.76
    + place Smoke at 1.0,-0.6
    + shake 0.2 in 0.4
    hide Flash in 0.05
    + hide Bolt after 0.25
    anim Hero scared for 1.2 track1 face/scared
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/sad

  # Higher up the ladder by the rod, he is nearer the bolt: zap, soot, a fall.
  fail Ladder
    appear Ladder in 0.2
    + sound Creak
    walk Hero to 0.75,-3 in 0.6
    climb Hero to 0.75,-1.9 in 1
    show Bolt Flash ZapBurst in 0.1
    + place ZapBurst at 1.2,-1.4
    + sound Zap
    + show ZapSoot
    + place ZapSoot at 0.75,0.34
    + shake 0.2 in 0.4
    hide Flash in 0.05
    + hide Bolt after 0.25
    move Hero ZapSoot by 0,-1.1 in 0.4 ease InQuad
    + anim Hero fail for 0.1
    show Dust in 0.05
    + place Dust at 0.75,-3
    + sound Thud
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/sad
