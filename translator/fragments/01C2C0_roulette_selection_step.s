; roulette: the last member bytes, the parent, then the selection step: entry 8
; picks its members from the script table, any other queues request 29 first
        org     $01C2C0
        move.b  #$1B, 4(a0)             ; 01C2C0
        move.b  #$1B, 5(a0)             ; 01C2C6
        movea.l 132(a4), a3             ; 01C2CC parent
        bra.w   $01C3D6                 ; 01C2D0 selection step
