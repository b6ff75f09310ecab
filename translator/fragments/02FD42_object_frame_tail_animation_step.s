; object frame tail: animation step
        org     $02FD42
        jsr     $4D50.l                 ; 02FD42
