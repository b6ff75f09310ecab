; falling object: the linked record's speed set, the fall step below y 272,
; then 40 frames of wait, the scene count lowered and the end check
        org     $05ECA4
        move.l  #$00002000, 80(a0)      ; 05ECA4
        move.l  #$0005ECB2, (a4)        ; 05ECAC
        cmpi.w  #$0110, 28(a4)          ; 05ECB2
        bge.s   $05ECC2                 ; 05ECB8
        bsr.w   $05ECE4                 ; 05ECBA fall step
        bra.w   $05DDEE                 ; 05ECBE
        move.l  #$0005ECCE, (a4)        ; 05ECC2
        move.w  #40, 210(a4)            ; 05ECC8
        subq.w  #1, 210(a4)             ; 05ECCE
        bpl.w   $05DDEE                 ; 05ECD2
        subq.w  #1, $5D2(a5)            ; 05ECD6
        move.l  #$0005EBD6, (a4)        ; 05ECDA
        bra.w   $05EBD6                 ; 05ECE0
