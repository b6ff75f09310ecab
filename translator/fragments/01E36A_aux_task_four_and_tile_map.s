; After auxiliary task 3: auxiliary task 4 (handler $01E7B4), then the handler
; $01E37A picks the tile map (the second one when A5+$6752 is set) and writes
; 20 sprites of it; from $01E398 on the object draws each frame.
        org     $01E36A
        moveq   #4, d0                  ; 01E36A
        lea     $01E7B4(pc), a0         ; 01E36C
        jsr     $6B08.w                 ; 01E370 auxiliary task
        move.l  #$0001E37A, (a4)        ; 01E374
        move.l  #$0022326A, 132(a4)     ; 01E37A
        tst.b   $6752(a5)               ; 01E382
        beq.s   $01E390                 ; 01E386
        move.l  #$0022376A, 132(a4)     ; 01E388
        move.w  #$13, d4                ; 01E390
        bsr.w   $01E990                 ; 01E394 tile-map writer
        move.l  #$0001E3A2, (a4)        ; 01E398
        bra.w   $01B85E                 ; 01E39E
