# Level 7: after the Crow, out to sea, into a storm. The girl plugs the leak,
# takes the sail down and rows, sends the shark after a fish and holds the boat
# off the rocks with the anchor; the storm clears over the island ahead.
use Common
save her

# Lightning: the bolt and a flash over the whole view, with thunder.
snippet lightning
  show Flash Bolt in 0.05
  + fade Flash to 0.7 in 0.05
  + fade Bolt to 1 in 0.05
  + sound Rumble vol 0.8
  fade Flash Bolt to 0 in 0.45
  hide Flash Bolt

# The boat rides on the water at y -3.05. Zeraz sits out the storm at the stern,
# the girl stands amidships, then by the mast: the hull's rail (y -2.1) hides them
# to the knees. Her right hand is 0.45 right of her feet and 1.05 up.
cast
  Crow   crow              at 0.6,4.85  scale 0.6   order 14    # on the mast top
  Zeraz  hero  skin Zeraz  at -2.5,-2.9               order 19
  Hero   hero  skin Girl   at -0.6,-2.9               order 20

# Pictures of the boat are centred on their waterline, foot or hinge (the
# sail's on the boom). The storm is a whole picture over the calm sea; the
# water in front of the boat hides what sinks.
props
  Background  sprite bg      at 0,0          order 0
  Rainbow                    at -1.2,-0.8    order 1   hidden
  Storm                      at 0,0          order 1
  Bolt                       at 3.2,4.6      order 2   hidden
  Rocks                      at 9,-3.05      order 11
  Boat        group          at -0.3,-3.05
    Mast                     at 0.9,0.3      order 12
    Sail                     at 0.9,1.25     order 13
    Leak                     at 1.7,0.6      order 18  hidden
    Hull                     at 0,0          order 21
  Rope                       at 3.3,-2.4     order 16  hidden  flip
  Anchor                     at 1.2,-1.5     order 16  hidden
  Cork                       at -0.1,-1.6    order 22  hidden
  Sponge                     at -0.1,-1.6    order 22  hidden
  Spongewet                  at 1.4,-2.0     order 19  hidden
  Oar                        at -0.5,-2.8    order 22  hidden
  Umbrella                   at 1.05,-1.85   order 22  hidden
  Umbrellaflip               at 1.05,-1.85   order 22  hidden
  Fin                        at -6,-2.85     order 16  hidden
  Shark                      at 2.4,-3.6     order 23  hidden  flip  turn -30
  Fish                       at 1.25,-1.55   order 22  hidden
  Ball                       at 1.2,-1.6     order 22  hidden
  Paddle                     at 1.5,-2.3     order 22  hidden
  Paddlestub                 at 1.9,-2.6     order 22  hidden
  Paddleblade                at 1.9,-2.6     order 22  hidden
  Bell                       at 1.2,-1.55    order 22  hidden
  Feather                    at 0.7,3.9      order 23  hidden
  Seacalm                    at 0,-7.85      order 22
  Seastorm                   at 0,-7.85      order 22
  Flash                      at 0,0  scale 10  order 29  hidden
  Splash      group          at 0,-3.05               hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Stars       group          at -0.6,-0.3             hidden
    component ParticleEffect effect=Effects/Stars overrideSorting=true sortingOrder=24
  Rain        group          at 0,10                  hidden
    component ParticleEffect effect=Effects/Rain

places
  aboard    -0.6,-2.9
  stern     -2.5,-2.9
  leakside   0.6,-2.9          # by the leak, in front of the mast
  bowsea     4.0,-3.05         # the water past the bow

# Where level 6 ended: the Crow on the mast top. It caws and flies off over the
# sea, and the sky turns.
story intro
  fade Storm Seastorm to 0 in 0.01
  + zoom -1 in 0.01
  anim Crow caw
  + sound Waves vol 0.6
  anim Crow fly-off
  + anim Hero surprised
  move Crow to 7.5,6.5 playing fly in 1.4 ease InSine
  + sound Whoosh
  + anim Hero point
  fade Storm Seastorm to 1 in 2.4
  + anim Hero surprised
  + show Rain after 1
  + sound Wind after 0.5
  lightning
  + anim Zeraz scared for 1.2
  zoom 0 in 0.6
  + anim Hero scared for 0.6

story action
  rotate Boat to -4 in 0.6 ease InOutSine
  + anim Hero surprised
  + sound Waves vol 0.6
  rotate Boat to 3 in 0.8 ease InOutSine
  rotate Boat to 0 in 0.5 ease InOutSine
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + place Crow at 8,6.5
  + music Adventure vol 0.6
  + show Rain
  + anim Zeraz scared for 0.5

# The boat springs a leak in front of the mast.
stage leak
  intro
    reset
    + place Boat/Leak scale 1,0.05
    + show Boat/Leak
    + repeat Rain 1 in 3 vol 0.35
    scale Boat/Leak to 1 in 0.5 ease OutBack
    + sound Splash vol 0.7
    + anim Hero surprised
    scale Boat/Leak to 1,0.8 in 0.4 ease InOutSine
    + anim Zeraz scared for 1.2
    + anim Hero scared for 1.2
    scale Boat/Leak to 1 in 0.4 ease InOutSine
    scale Boat/Leak to 1,0.85 in 0.4 ease InOutSine
    anim Hero idle for 0.2

  pass Cork
    appear Cork in 0.2
    + sound Pop
    walk Hero to leakside in 0.8
    + move Cork to 1.4,-0.5 in 0.8 ease InOutSine
    move Cork to 1.4,-2.25 in 0.5 ease InQuad
    + order Cork 19
    + scale Boat/Leak to 1,0.05 in 0.5 ease InQuad
    + anim Hero push for 0.5
    hide Boat/Leak in 0.1
    + sound Pop
    cheer Hero
    + anim Zeraz general/win3
    anim Hero idle for 0.2

  fail Sponge
    appear Sponge in 0.2
    walk Hero to leakside in 0.8
    + move Sponge to 1.4,-0.5 in 0.8 ease InOutSine
    move Sponge to 1.4,-2.0 in 0.5 ease InQuad
    + order Sponge 19
    + anim Hero push for 0.5
    show Spongewet in 0.6                   # it drinks the water and swells; the jet goes on
    + place Spongewet scale 0.8
    + scale Spongewet to 1.25 in 0.6 ease OutBack
    + hide Sponge after 0.1
    + sound Bubble
    move Boat Hero Zeraz Spongewet by 0,-0.6 in 1.4 ease InOutSine     # the boat settles low
    + anim Hero scared for 1.4
    + anim Zeraz scared for 1.4
    + sound Splash vol 0.7
    sad Hero

# A gust fills the sail and throws the boat about.
stage wind
  intro
    reset
    rotate Boat to -5 in 0.5 ease InOutSine
    + sound Wind
    + scale Boat/Sail to 1.12,1 in 0.5 ease OutSine
    + anim Hero scared for 1.2
    + anim Zeraz scared for 1.7
    rotate Boat to 4 in 0.7 ease InOutSine
    + scale Boat/Sail to 0.92,1 in 0.7 ease InOutSine
    rotate Boat to 0 in 0.5 ease InOutSine
    + scale Boat/Sail to 1 in 0.5 ease InOutSine
    anim Hero idle for 0.2

  pass Oar
    scale Boat/Sail to 1,0.06 in 0.8 ease InOutSine
    + anim Hero pull for 0.8
    + sound Creak
    appear Oar in 0.2
    anim Hero pull for 2.4
    + rotate Oar to 22 in 0.4 ease InOutSine
    + rotate Oar to -6 in 0.4 ease InOutSine after 0.4
    + rotate Oar to 22 in 0.4 ease InOutSine after 0.8
    + rotate Oar to -6 in 0.4 ease InOutSine after 1.2
    + rotate Oar to 22 in 0.4 ease InOutSine after 1.6
    + rotate Oar to 0 in 0.4 ease InOutSine after 2.0
    + move Seastorm by -0.6,0 in 2.4 ease InOutSine     # on she goes, the wind past the bare mast
    + sound Wind vol 0.6 after 0.4
    + repeat Splash 3 in 2.4 vol 0.4
    hide Oar in 0.2
    cheer Hero
    + anim Zeraz general/win3

  fail Umbrella
    appear Umbrella in 0.3
    + sound Pop
    wait 0.3
    show Umbrellaflip in 0.1                # blown inside out
    + hide Umbrella
    + sound Wind
    + anim Hero surprised
    move Hero Umbrellaflip by 1.6,2.6 in 0.8 ease OutSine       # and it lifts her off the deck
    + sound Whoosh
    jump Hero to 4.0,-5.0 height 1.2 in 1.0
    + move Umbrellaflip by 5,3 in 1.2 ease InSine
    + anim Hero scared for 1.0
    + anim Zeraz surprised
    + place Splash at bowsea
    + show Splash after 0.75
    + sound Splash after 0.7
    move Hero to 4.0,-4.75 in 0.6 ease OutSine        # she comes up, only her head out of the water
    + anim Hero swim for 0.6
    anim Hero cry
    + anim Zeraz scared for 1.2

# A fin comes round the boat from behind and turns in towards it.
stage shark
  intro
    reset
    + place Fin at -6,-2.85 scale -1,1
    + show Fin
    + order Fin 16
    scale Fin to 1,1 in 0.1
    move Fin to 4.6,-2.85 in 2.2 ease InOutSine
    + anim Hero scared for 2.2
    + anim Zeraz scared for 2.2
    + sound Waves vol 0.5
    scale Fin to -1,1 in 0.2
    + order Fin 23
    + move Fin by 0,-0.15 in 0.2
    move Fin to 2.2,-3.0 in 1.2 ease OutSine
    + anim Hero surprised
    anim Hero idle for 0.2

  pass Fish
    appear Fish in 0.2
    anim Hero throw
    + jump Fish to 4.8,-3.1 height 2.4 in 0.9 after 0.3
    + sound Whoosh after 0.3
    hide Fish in 0.1
    + place Splash at 4.8,-3.05
    + show Splash
    + sound Splash
    scale Fin to 1,1 in 0.2                 # the shark turns and goes after it
    move Fin to 8,-3.0 in 1.0 ease InQuad
    + sound Whoosh
    + cheer Hero
    anim Hero general/win3
    + anim Zeraz general/win3

  fail Paddle
    appear Paddle in 0.2
    move Paddle by 0.4,-0.3 in 0.3 ease OutSine       # she pokes at the fin
    + anim Hero push for 0.3
    hide Fin in 0.1
    + show Shark
    + place Shark at 2.4,-3.6
    + sound Splash
    jump Shark to 1.9,-3.4 height 1.5 in 0.8          # up it comes, bites, and drops back
    + hide Paddle after 0.35
    + show Paddlestub Paddleblade after 0.35
    + place Paddlestub
    + place Paddleblade
    + sound Crack after 0.35
    + jump Paddleblade to 3.0,-3.6 height 0.8 in 0.7 after 0.4
    + anim Hero surprised
    hide Shark in 0.1
    + place Splash at 1.9,-3.05
    + show Splash
    + sound Splash
    + show Fin
    + place Fin at 2.0,-3.0 scale -1,1
    anim Hero scared for 1
    + anim Zeraz scared for 1
    sad Hero

  fail Ball
    appear Ball in 0.2
    anim Hero throw
    + jump Ball to 2.2,-2.8 height 1.2 in 0.6 after 0.3
    hide Fin in 0.1
    + show Shark
    + place Shark at 2.4,-3.6
    + sound Splash
    jump Shark to 2.0,-3.4 height 1 in 0.6            # the shark noses it straight back
    + jump Ball to -0.6,-0.2 height 2 in 0.6 after 0.15
    + sound Boing after 0.15
    hide Shark in 0.1
    + show Fin
    + place Fin at 2.0,-3.0 scale -1,1
    + place Splash at 2.0,-3.05
    + show Splash
    + sound Thud
    + show Stars
    + jump Ball to -1.6,-3.3 height 0.6 in 0.6
    anim Hero fall
    + anim Zeraz surprised
    wait 0.4

# The storm drives the boat at the rocks.
stage rocks
  intro
    reset
    + place Rocks at 9,-3.05
    move Rocks to 5.6,-3.05 in 2.2 ease OutSine
    + sound Waves vol 0.6
    + anim Zeraz scared for 3
    lightning
    + anim Hero surprised
    anim Hero point
    anim Hero idle for 0.2

  pass Anchor
    appear Anchor in 0.2
    anim Hero throw
    + jump Anchor to 3.7,-3.7 height 1.6 in 0.8 after 0.3
    + sound Whoosh after 0.3
    show Rope in 0.1
    + place Splash at 3.7,-3.05
    + show Splash
    + sound Splash
    + hide Anchor
    move Rocks to 5.45,-3.05 in 0.6 ease OutSine    # the rope holds; the boat stops short
    + sound Creak
    + anim Hero cheer
    # The storm clears over the island; the Crow flies over towards it and drops
    # a feather to her.
    fade Storm Seastorm to 0 in 2.4
    + place Crow at -7.5,5.5
    + hide Rain after 0.6
    + music Seaside vol 0.6
    + anim Hero general/win5
    + anim Zeraz general/win3
    + fade Rainbow to 0 in 0.01
    + show Rainbow after 0.6
    + fade Rainbow to 1 in 1.6 after 0.7
    move Crow to 0.6,4.2 playing fly in 1.2
    + sound Whoosh
    move Crow to 7.5,2.2 playing fly in 1.2 ease InSine
    + appear Feather
    + sound Chime
    + move Feather to 1.6,1.4 in 1.2 ease InOutSine
    + rotate Feather to 30 in 1.2 ease InOutSine
    move Feather to 1.15,-1.5 in 1.4 ease InOutSine
    + rotate Feather to -20 in 1.4 ease InOutSine
    + anim Hero idle for 1.4
    anim Hero general/win7
    + sound Cheer
    + anim Zeraz general/win3
    anim Hero general/win3
    + anim Zeraz general/win3

  fail Bell
    appear Bell in 0.2
    rotate Bell to 25 in 0.2 ease InOutSine
    + sound Bell
    + move Rocks to 4.9,-3.05 in 1.8 ease InQuad     # the bell rings; the boat drifts on
    rotate Bell to -25 in 0.4 ease InOutSine
    rotate Bell to 25 in 0.4 ease InOutSine
    rotate Bell to -25 in 0.4 ease InOutSine
    rotate Bell to 0 in 0.4 ease InOutSine
    shake 0.3 in 0.5                                   # and hits them
    + sound Crack
    + sound Thud
    + rotate Boat to 8 in 0.3 ease OutSine
    + hide Bell
    + place Splash at 3.0,-2.8
    + show Splash
    anim Hero fall
    + anim Zeraz fall
    wait 0.4
