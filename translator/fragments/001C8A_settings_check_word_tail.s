; the last nine bytes of the settings record added into the check word, which
; is stored at A0
        org     $001C8A
        move.b  $2797(a5), d1           ; 001C8A
        add.w   d1, d0                  ; 001C8E
        move.b  $6710(a5), d1           ; 001C90
        add.w   d1, d0                  ; 001C94
        move.b  $6711(a5), d1           ; 001C96
        add.w   d1, d0                  ; 001C9A
        move.b  $6712(a5), d1           ; 001C9C
        add.w   d1, d0                  ; 001CA0
        move.b  $6713(a5), d1           ; 001CA2
        add.w   d1, d0                  ; 001CA6
        move.b  $670E(a5), d1           ; 001CA8
        add.w   d1, d0                  ; 001CAC
        move.b  $27EA(a5), d1           ; 001CAE
        add.w   d1, d0                  ; 001CB2
        move.b  $27EB(a5), d1           ; 001CB4
        add.w   d1, d0                  ; 001CB8
        move.b  $27EC(a5), d1           ; 001CBA
        add.w   d1, d0                  ; 001CBE
        move.w  d0, (a0)                ; 001CC0
        rts                             ; 001CC2
