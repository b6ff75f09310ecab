; spawner of three objects (second scene copy): white backdrop, then the first
; allocation of the spawn loop
        org     $05C0A0
        move.w  #$7FFF, $5930(a5)       ; 05C0A0 backdrop
        moveq   #2, d6                  ; 05C0A6
        moveq   #0, d5                  ; 05C0A8
        lea     $5CA(a5), a2            ; 05C0AA
        lea     $05BF6A(pc), a3         ; 05C0AE
        move.w  #$C800, d0              ; 05C0B2 loop head
        lea     $05C010(pc), a0         ; 05C0B6
        jsr     $2BB8.w                 ; 05C0BA task allocator
