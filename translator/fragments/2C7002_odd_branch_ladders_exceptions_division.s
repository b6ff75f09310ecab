; data read as code: a ladder of branches on the flags to odd addresses and onto an illegal
; opcode and three line-A opcodes, then the part that the routine entered at $2C71C4 shares:
; more odd branches, D0 divided by its own low word and a long branch to an odd address
        org     $2C7002
        .word   $6500,$0083            ; 2C7002 bcs.w $2C7087
        .word   $6900,$00A3            ; 2C7006 bvs.w $2C70AB
        .word   $6700,$00D5            ; 2C700A beq.w $2C70E1
        .word   $6B00,$0103            ; 2C700E bmi.w $2C7113
        .word   $6D00,$011D            ; 2C7012 blt.w $2C7131
        .word   $6200,$0129            ; 2C7016 bhi.w $2C7141
        .word   $6600,$0135            ; 2C701A bne.w $2C7151
        .word   $6A00,$0155            ; 2C701E bpl.w $2C7175
        bge.w  $2C70B0                 ; 2C7022
        bgt.w  $2C70C8                 ; 2C7026
        ble.w  $2C70D4                 ; 2C702A
        bls.w  $2C70E0                 ; 2C702E
        bra.w   $2C71C4                ; 2C7032
        filler  122                    ; 2C7036
        .word   $4AFC                  ; 2C70B0 illegal
        filler  22                     ; 2C70B2
        .word   $A000                  ; 2C70C8 line A
        filler  10                     ; 2C70CA
        .word   $A000                  ; 2C70D4 line A
        filler  10                     ; 2C70D6
        .word   $A000                  ; 2C70E0 line A
        filler  226                    ; 2C70E2
        .word   $6400,$FFB1            ; 2C71C4 bcc.w $2C7177
        .word   $6800,$000B            ; 2C71C8 bvc.w $2C71D5
        .word   $6500,$0023            ; 2C71CC bcs.w $2C71F1
        .word   $6900,$002D            ; 2C71D0 bvs.w $2C71FF
        .word   $6700,$003F            ; 2C71D4 beq.w $2C7215
        bra.s  $2C7238                 ; 2C71D8
        filler  94                     ; 2C71DA
        divu.w  d0, d0                 ; 2C7238
        .word   $6000,$1801            ; 2C723A bra.w $2C8A3D
