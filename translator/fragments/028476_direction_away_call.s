; the direction away from the opponent
        org     $028476
        bsr.w   $02677C                 ; 028476
