; object frame tail, second call: hit and bounce reaction
        org     $02FCBC
        jsr     $11A54.l                ; 02FCBC
