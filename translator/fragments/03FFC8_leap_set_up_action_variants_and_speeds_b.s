; leap set-up: action variants and speeds by button bit 5, per-action attributes
        org     $03FFC8
        .word   $0108                   ; 03FFC8
        move.b  #$1E, 239(a4)           ; 03FFCA
        move.w  #105, 246(a4)           ; 03FFD0
        move.w  #135, 210(a4)           ; 03FFD6
        move.w  #137, 212(a4)           ; 03FFDC
        move.w  #139, $D6(a4)           ; 03FFE2
        move.l  #0, 80(a4)              ; 03FFE8
        move.l  #$00050000, 88(a4)      ; 03FFF0
        btst    #5, 420(a4)             ; 03FFF8
        bne.w   $040030                 ; 03FFFE
        move.b  #9, 264(a4)             ; 040002
        move.b  #31, 239(a4)            ; 040008
        move.w  #136, 210(a4)           ; 04000E
        move.w  #138, 212(a4)           ; 040014
        move.w  #139, $D6(a4)           ; 04001A
        move.l  #$00060000, 80(a4)      ; 040020
        move.l  #$00070000, 88(a4)      ; 040028
        jsr     $00012CB0.l             ; 040030
