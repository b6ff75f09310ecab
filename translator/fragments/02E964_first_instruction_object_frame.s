; first instruction of the object frame tail copy at $02E964
        org     $02E964
        jsr     $4D50.l                ; 02E964
