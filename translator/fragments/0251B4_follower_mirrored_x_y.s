; follower: mirrored x, y and height from the parent; ends when the parent's action or frame changed
        org     $0251B4
        neg.w   d0                     ; 0251B4
        add.w   24(a3), d0             ; 0251B6
        move.w  d0, 24(a4)             ; 0251BA
        move.w  196(a4), d0            ; 0251BE
        add.w   28(a3), d0             ; 0251C2
        move.w  d0, 28(a4)             ; 0251C6
        move.w  32(a3), 32(a4)         ; 0251CA
        move.w  114(a3), d0            ; 0251D0
        cmp.w   202(a4), d0            ; 0251D4
        bne.s   $0251E4                ; 0251D8
        move.w  116(a3), d0            ; 0251DA
        cmp.w   200(a4), d0            ; 0251DE
        beq.s   $0251E8                ; 0251E2
        jmp     $2C2C.w                ; 0251E4
        jsr     $4D50.w                ; 0251E8
