; the direction towards the opponent
        org     $02756A
        bsr.w   $02676A                 ; 02756A
