; allocates two tasks, counts down A5+$5D2 and ends
        org     $05F420
        and.b   d0, d4                 ; 05F420
        lea     $05F3B8(pc), a0        ; 05F422
        jsr     $2BB8.w                ; 05F426
        move.l  a1, 140(a4)            ; 05F42A
        move.w  #$C800, d0             ; 05F42E
        lea     $05F3D4(pc), a0        ; 05F432
        jsr     $2BB8.w                ; 05F436
        subq.w  #1, $5D2(a5)           ; 05F43A
        jmp     $2C2C.w                ; 05F43E
