; first instruction of the object frame tail copy at $02BB38
        org     $02BB38
        jsr     $4D50.l                ; 02BB38
