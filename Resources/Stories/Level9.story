# Level 9: the coral reef. Rowing after the Crow, the girl and Zeraz see it drop
# the treasure map into the sea; it sinks into a chest on the sea floor and an
# octopus clutches the chest. The girl dives: down to the floor, past the
# octopus, and opens the chest with the pearl key from the giant clam.
use Common
save her

# The girl and Zeraz stand in the boat, its hull drawn over their legs.
cast
  Hero     hero         skin Girl   at -0.7,4.2                order 20
  Zeraz    hero         skin Zeraz  at -2.4,4.2                order 19
  Octopus  reefoctopus  at 2.6,-2.5                             order 11     # behind the chest it clutches
  Crow     crow         skin Egg    at -7.5,7.6   scale 0.6     order 22     # off to the left, over the sea

# Pictures stand where their centres are; the notes give where they touch the ground.
props
  Background  sprite bg  at 0,0                          order 0
  Bubbles1    group      at 4.9,-3.0
    component ParticleEffect effect=Effects/Bubbles overrideSorting=true sortingOrder=5
  Bubbles2    group      at -5.3,-2.9
    component ParticleEffect effect=Effects/Bubbles overrideSorting=true sortingOrder=5
  Boat                   at -1.6,4.4                     order 21             # waterline at y 4.2
  Chest                  at 2.6,-2.41                    order 12             # foot at 2.6,-3, top at y -1.9
  Lid         group      at 1.6,-1.9                     order 12             # turns about its hinge
    LidPicture sprite lid  at 1.01,0.36                  order 12
  Padlock                at 2.6,-2.39                    order 14             # hangs from the hasp at y -2.1
  Hug                    at 2.6,-2.04                    order 13             # the octopus's arms round the chest
  Clam                   at -4.0,-2.75                   order 12             # foot at -4,-3
  ClamHinge   group      at -4.8,-2.98                   order 14
    ClamLid   sprite clamlid  at 0.8,0.36                order 14
  ClamKey                at -4.0,-2.72                   order 23  hidden
  MapRoll                at -7.3,7.3                     order 23  hidden
  Map                    at 0.2,1.8                      order 24  hidden
  Helmet                 at -0.68,6.32                   order 22  hidden     # over her head: her feet 2.12 below
  Snorkel                at -0.65,6.88                   order 22  hidden     # over her eyes: her feet 2.68 below
  Feather                at 1.45,-1.35                   order 22  hidden
  OldAnchor   sprite oldanchor  at 0.35,-2.25            order 22  hidden     # foot at 0.35,-3
  InkCloud               at 1.2,-1.2                     order 24  hidden
  InkSplat               at 1.02,-0.95                   order 23  hidden     # over the helmet's window
  # particle effects: "show" plays one where it stands
  DropSplash  group      at 2.2,4.2                                 hidden
    component ParticleEffect effect=Effects/Splash
  DiveSplash  group      at 0.6,4.2                                hidden
    component ParticleEffect effect=Effects/Splash
  HelmetBubbles  group   at 0.62,4.3                               hidden
    component ParticleEffect effect=Effects/Bubbles
  TubeBubbles  group     at 1.1,2.9                                hidden
    component ParticleEffect effect=Effects/Bubbles
  SandPuff    group      at -0.2,-3.0                               hidden
    component ParticleEffect effect=Effects/Dust
  BumpStars   group      at -2.6,-0.6                               hidden
    component ParticleEffect effect=Effects/Stars
  ClamGlint   group      at -4.0,-2.6                               hidden
    component ParticleEffect effect=Effects/Sparkle
  MapGlint    group      at 0.2,1.8                                 hidden
    component ParticleEffect effect=Effects/Sparkle

places
  inboat     -0.7,4.2
  zboat      -2.4,4.2
  boat       -1.6,4.4
  helmboat   -0.68,6.32
  surface    0.6,1.3
  floor      -0.2,-3
  helmfloor  -0.18,-0.88
  octo       2.6,-2.5
  bychest    0.5,-3
  helmchest  0.52,-0.88
  byclam     -3.0,-3
  helmclam   -3.02,-0.88
  away       7.6,4.6

# First play: the boat rows in under the Crow; the map slips from its claws,
# sinks into a chest on the sea floor, the lid claps shut and an octopus comes
# to hug its new treasure. The Crow laughs and flies on.
story intro
  place Boat at -7.4,4.4
  + place Hero at -6.5,4.2
  + place Zeraz at -8.2,4.2
  + place MapRoll at -7.3,7.3
  + show MapRoll
  + place Octopus at 7.2,-0.6
  + hide Hug
  + rotate Lid to 100 in 0.01
  + repeat Waves 1 in 4 vol 0.6
  wait 0.2
  move Crow to 1.8,7.6 in 2.6 playing fly ease InOutSine
  + move MapRoll to 2.2,7.3 in 2.6 ease InOutSine
  + move Boat Hero Zeraz by 5.8,0 in 3 ease OutSine
  + sound Whoosh after 1.6
  anim Crow caw
  + sound Caw
  + move MapRoll to 2.2,4.1 in 0.6 ease InQuad after 0.3
  + anim Hero surprised after 0.4
  + anim Zeraz surprised after 0.5
  move MapRoll to 2.6,-1.8 in 2.4 ease OutSine
  + rotate MapRoll to 30 in 2.4 ease InOutSine
  + show DropSplash
  + sound Splash
  + sound Bubble after 0.6
  + move Crow to away in 1.8 playing fly after 0.4
  + sound Caw after 0.5
  rotate Lid to 0 in 0.25 ease InQuad
  + hide MapRoll after 0.2
  + sound Thud after 0.2
  move Octopus to octo in 2 playing swim ease OutSine
  + sound Bubble after 0.4
  show Hug in 0.05
  anim Octopus idle
  + anim Hero idle for 2 track1 face/thinking

# After the tap: Zeraz points down at the chest; she will dive for it.
story action
  anim Zeraz point
  + anim Hero think
  cheer Hero
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Seaside vol 0.6
  + place Boat at boat
  + place Hero at inboat
  + place Zeraz at zboat
  + place Octopus at octo
  + place Crow at away
  + show Hug
  + hide MapRoll
  + rotate Lid to 0 in 0.01
  + repeat Waves 1 in 4 vol 0.5

stage dive
  intro
    reset
    anim Hero think
    + anim Octopus idle
    + sound Bubble vol 0.6

  # The helmet holds air: she sinks slowly all the way down, breathing bubbles.
  pass DiveHelmet
    appear Helmet in 0.3
    + sound Pop
    cheer Hero
    + anim Zeraz point
    jump Hero to surface height 1.2 in 0.9
    + jump Helmet to 0.62,3.42 height 1.2 in 0.9
    + show DiveSplash after 0.55
    + sound Splash after 0.55
    move Hero to floor in 3.2 ease InOutSine
    + move Helmet to helmfloor in 3.2 ease InOutSine
    + move HelmetBubbles to -0.18,-0.1 in 3.2 ease InOutSine
    + show HelmetBubbles after 0.2
    + anim Hero idle for 3.2 track1 face/happy
    + repeat Bubble 3 in 3.2 vol 0.7
    show SandPuff in 0.05
    + sound Thud
    cheer Hero
    + anim Zeraz general/win7
    + anim Octopus react

  # The snorkel only reaches the air near the top: she dives, its tube goes under,
  # bubbles burst out of it and she shoots back up coughing.
  fail SnorkelMask
    appear Snorkel in 0.3
    + sound Pop
    jump Hero to surface height 1.2 in 0.9
    + jump Snorkel to 0.65,3.98 height 1.2 in 0.9
    + show DiveSplash after 0.55
    + sound Splash after 0.55
    move Hero to 0.6,-0.3 in 1.3 ease InSine
    + move Snorkel to 0.65,2.38 in 1.3 ease InSine
    + anim Hero idle for 1.3 track1 face/happy
    show TubeBubbles in 0.05
    + sound Bubble
    anim Hero scared for 0.9
    + sound Bubble after 0.4
    move Hero to 1.2,2.4 in 0.6 ease OutBack
    + move Snorkel to 1.25,5.08 in 0.6 ease OutBack
    + sound SlideUp
    anim Hero surprised
    + hide DiveSplash
    + show DiveSplash after 0.01
    + sound Splash
    + anim Zeraz surprised
    sad Hero
    + anim Octopus giggle

stage octopus
  intro
    reset
    + place Hero at floor
    + place Helmet at helmfloor
    walk Hero to bychest in 1.4
    + move Helmet to helmchest in 1.4
    + steps in 1.4
    anim Octopus idle
    + anim Hero idle for 2 track1 face/thinking

  # A feather tickles it: it shakes with laughter, lets go and swims away.
  pass Feather
    appear Feather in 0.2
    + sound Pop
    rotate Feather to 30 in 0.2
    + anim Octopus giggle
    + repeat Squeak 4 in 1.2 vol 0.7
    rotate Feather to -20 in 0.2
    rotate Feather to 30 in 0.2
    rotate Feather to -20 in 0.2
    rotate Feather to 30 in 0.2
    rotate Feather to 0 in 0.2
    anim Octopus giggle
    + repeat Squeak 4 in 1.2 vol 0.7
    hide Hug in 0.05
    + hide Feather
    move Octopus to away in 2.2 playing swim ease InSine
    + sound Bubble
    + cheer Hero

  # A knock on its head only makes it cross: ink, and she blunders off blind
  # till she trips over the clam.
  fail Knuckles
    walk Hero to 1.0,-3 in 0.5
    + move Helmet to 1.02,-0.88 in 0.5
    anim Hero point for 0.8
    + sound Knock
    anim Octopus angry
    + anim Hero idle for 1 track1 face/surprised
    show InkCloud in 0.05
    + place InkCloud scale 0.2
    + sound Whoosh
    scale InkCloud to 1 in 0.5 ease OutBack
    + show InkSplat after 0.3
    move Hero to -2.6,-3 in 1.8 playing scared
    + move Helmet to -2.58,-0.88 in 1.8
    + move InkSplat to -2.58,-0.95 in 1.8
    + fade InkCloud to 0 in 1.8 ease InQuad
    + repeat Step 4 in 1.8
    show BumpStars in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    + anim Octopus giggle
    anim Hero sit track1 face/sad
    + move Helmet InkSplat by 0,-0.34 in 0.15

# The hero's body leans back in "pull" and drops in "sit": the helmet goes with it.
snippet lean $helmet
  move $helmet by -0.47,-0.12 in 0.15
  + rotate $helmet to 17 in 0.15

snippet straighten $helmet
  move $helmet by 0.47,0.12 in 0.15
  + rotate $helmet to 0 in 0.15

stage chest
  intro
    reset
    + place Helmet at helmchest
    walk Hero to 1.0,-3 in 0.8
    + move Helmet to 1.02,-0.88 in 0.8
    + steps in 0.8
    rotate Padlock to 12 in 0.2
    + anim Hero pull for 1.0
    + lean Helmet
    + sound Creak
    rotate Padlock to -12 in 0.3
    rotate Padlock to 12 in 0.3
    rotate Padlock to 0 in 0.2
    straighten Helmet
    + anim Hero idle for 1.6 track1 face/thinking
    wait 0.2
    + rotate ClamHinge to 12 in 0.4 after 0.3
    + show ClamGlint after 0.4
    + sound Sparkle after 0.4
    rotate ClamHinge to 0 in 0.4
    + hide ClamGlint

  # The clam opens on a pearl key: it fits the padlock, the lid opens and the map
  # floats up and unrolls: a smoking volcano. High above, the Crow flies that way.
  pass ClamKey
    scale Hero to -1,1 in 0.1
    walk Hero to byclam in 1.6
    + move Helmet to helmclam in 1.6
    + steps in 1.6
    rotate ClamHinge to 40 in 0.6 ease OutBack
    + sound Creak
    + show ClamKey
    + show ClamGlint
    move ClamKey to -3.45,-1.7 in 0.5 ease OutSine
    + sound Coin
    + cheer Hero
    scale Hero to 1,1 in 0.1
    walk Hero to 1.0,-3 in 1.6
    + move Helmet to 1.02,-0.88 in 1.6
    + move ClamKey to 1.55,-1.7 in 1.6
    + steps in 1.6
    + hide ClamGlint
    move ClamKey to 2.6,-2.6 in 0.4
    + anim Hero point for 0.4
    move Padlock to 2.6,-2.82 in 0.4 ease InQuad
    + rotate Padlock to 80 in 0.4
    + hide ClamKey
    + sound Coin
    + sound Thud after 0.3
    move Hero to -0.4,-3 in 0.5 ease OutQuad
    + move Helmet to -0.38,-0.88 in 0.5 ease OutQuad
    + anim Hero idle for 0.5 track1 face/surprised
    rotate Lid to 100 in 0.6 ease OutBack
    + sound Creak
    + show MapRoll
    + place MapRoll at 2.6,-1.8 turn 0
    move MapRoll to 2.6,0.6 in 0.7 ease OutSine
    + sound Magic
    move MapRoll to 0.2,1.8 in 0.6 ease InOutSine
    show Map in 0.05
    + place Map scale 0.1,1
    + hide MapRoll
    + show MapGlint
    scale Map to 1 in 0.6 ease OutBack
    + sound Sparkle
    jump Hero to -0.4,-3 height 0.6 in 0.6
    + jump Helmet to -0.38,-0.88 height 0.6 in 0.6
    + anim Hero idle for 0.6 track1 face/happy
    + anim Zeraz general/win7
    + place Crow at -7.5,7.6 scale 0.5
    + move Crow to 8.2,6.4 in 3 playing fly
    + sound Caw after 1.2
    jump Hero to -0.4,-3 height 0.6 in 0.6
    + jump Helmet to -0.38,-0.88 height 0.6 in 0.6
    + anim Zeraz general/win3
    cheer Hero
    + sound Cheer

  # An anchor only sticks fast in the lid: she heaves, it will not come out, she sits down hard.
  fail OldAnchor
    appear OldAnchor in 0.3
    + sound Pop
    anim Hero point for 0.8
    + move OldAnchor to 1.9,-1.85 in 0.4 after 0.3 ease InQuad
    + rotate OldAnchor to -70 in 0.4 after 0.3
    + sound Thud after 0.7
    + shake 0.1 in 0.3 after 0.7
    rotate Lid to 3 in 0.2
    + anim Hero pull for 2.4
    + lean Helmet
    + repeat Creak 2 in 1.6
    rotate Lid to 0 in 0.2
    rotate Lid to 3 in 0.2
    rotate Lid to 0 in 0.2
    wait 1.6
    move Hero to 0.6,-3 in 0.3 ease OutQuad
    + move Helmet to 0.62,-1.22 in 0.3 ease OutQuad
    + rotate Helmet to 0 in 0.3
    + show SandPuff
    + place SandPuff at 0.6,-3
    + sound Thud
    anim Hero sit track1 face/sad
    + anim Zeraz fail
