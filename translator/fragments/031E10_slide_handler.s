; slide: the handler $031E16 and the attribute lookup
        org     $031E10
        move.l  #$00031E16, (a4)        ; 031E10
        jsr     $012CB0.l               ; 031E16 attribute lookup
