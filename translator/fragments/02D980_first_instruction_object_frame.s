; first instruction of the object frame tail copy at $02D980
        org     $02D980
        jsr     $4D50.l                ; 02D980
