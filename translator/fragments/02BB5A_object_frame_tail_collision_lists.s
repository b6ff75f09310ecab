; object frame tail at $02BB38: the two collision lists
        org     $02BB5A
        jsr     $00313A.l               ; 02BB5A
        jsr     $003152.l               ; 02BB60
