; decision timer 600, then the direction towards the other fighter
        org     $0277FC
        move.w  #$0258, 354(a4)         ; 0277FC from $027800: bchg d0, -(a2)
        bsr.w   $02676A                 ; 027802
