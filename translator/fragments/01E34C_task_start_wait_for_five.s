; Task start: counts itself, then (handler $01E356) draws until five tasks
; have started and starts auxiliary task 3.
        org     $01E34C
        addq.b  #1, $327F(a5)           ; 01E34C
        move.l  #$0001E356, (a4)        ; 01E350
        cmpi.b  #5, $327F(a5)           ; 01E356
        bne.w   $01B85E                 ; 01E35C
        moveq   #3, d0                  ; 01E360
        lea     $01E63E(pc), a0         ; 01E362
        jsr     $6B08.w                 ; 01E366 auxiliary task
