; leap toward the other object: request $01ED, parameters by bit 5 of
; obj_button_pick; take-off, request $008E, the x distance covered in 32 frames;
; close to the other the close action with one child; landing, idle
        org     $035A3A
        move.b  121(a3), 420(a4)        ; 035A3A
        move.w  #$01ED, d0              ; 035A40
        jsr     $6AA8.w                 ; 035A44
        move.b  #5, 264(a4)             ; 035A48
        move.b  #28, 239(a4)            ; 035A4E
        move.w  #165, 246(a4)           ; 035A54
        move.w  #144, 210(a4)           ; 035A5A
        move.w  #145, 212(a4)           ; 035A60
        move.w  #146, $D6(a4)           ; 035A66
        move.w  #148, 216(a4)           ; 035A6C
        move.w  #150, 194(a4)           ; 035A72
        move.w  #152, 196(a4)           ; 035A78
        move.w  #128, 50(a4)            ; 035A7E
        btst    #5, 420(a4)             ; 035A84
        bne.w   $035AAC                 ; 035A8A
        move.b  #7, 264(a4)             ; 035A8E
        move.b  #29, 239(a4)            ; 035A94
        move.w  #147, $D6(a4)           ; 035A9A
        move.w  #149, 216(a4)           ; 035AA0
        move.w  #151, 194(a4)           ; 035AA6
        jsr     $012CB0.l               ; 035AAC
        move.w  210(a4), 114(a4)        ; 035AB2
        move.w  #$FFFF, 120(a4)         ; 035AB8
        jsr     $004D50.l               ; 035ABE
        move.l  #$00035ACA, (a4)        ; 035AC4
        tst.b   124(a4)                 ; 035ACA
        bpl.w   $035530                 ; 035ACE frame tail
        move.w  #$008E, d0              ; 035AD2
        jsr     $6AA8.w                 ; 035AD6
        movea.l 182(a4), a0             ; 035ADA
        move.l  24(a0), d0              ; 035ADE
        sub.l   24(a4), d0              ; 035AE2
        asr.l   #5, d0                  ; 035AE6
        move.l  d0, 80(a4)              ; 035AE8
        move.l  #$00080000, 88(a4)      ; 035AEC
        move.l  #$00006500, 92(a4)      ; 035AF4
        move.w  212(a4), 114(a4)        ; 035AFC
        jsr     $004D50.l               ; 035B02
        move.l  #$00035B0E, (a4)        ; 035B08
        movea.l 182(a4), a0             ; 035B0E
        move.w  24(a4), d0              ; 035B12
        sub.w   24(a0), d0              ; 035B16
        jsr     $003050.l               ; 035B1A absolute value
        cmp.w   50(a4), d0              ; 035B20
        bcs.w   $035B3E                 ; 035B24 close
        move.l  80(a4), d0              ; 035B28
        add.l   d0, 24(a4)              ; 035B2C
        jsr     $002F34.l               ; 035B30
        bne.w   $035530                 ; 035B36 frame tail
        bra.s   $035BAA                 ; 035B3A landed
        nop                             ; 035B3C
        move.w  #109, 246(a4)           ; 035B3E
        move.w  216(a4), 114(a4)        ; 035B44
        move.w  194(a4), $D6(a4)        ; 035B4A
        jsr     $004D50.l               ; 035B50
        move.l  #$00035B5C, (a4)        ; 035B56
        tst.b   125(a4)                 ; 035B5C
        bpl.w   $035B98                 ; 035B60
        andi.b  #$7F, 125(a4)           ; 035B64
        move.w  #$05C3, d0              ; 035B6A
        jsr     $6AA8.w                 ; 035B6E
        lea     $035A08(pc), a0         ; 035B72 the child's handler
        move.w  44(a4), d1              ; 035B76
        addq.w  #8, d1                  ; 035B7A
        move.w  112(a4), d2             ; 035B7C
        move.w  196(a4), d3             ; 035B80
        move.w  #0, d5                  ; 035B84
        move.w  #0, d6                  ; 035B88
        jsr     $01A7CA.l               ; 035B8C
        move.l  #$00035B98, (a4)        ; 035B92
        move.l  80(a4), d0              ; 035B98
        add.l   d0, 24(a4)              ; 035B9C
        jsr     $002F34.l               ; 035BA0
        bne.w   $035530                 ; 035BA6 frame tail
        move.w  #94, 246(a4)            ; 035BAA
        jsr     $010C04.l               ; 035BB0
        move.w  $D6(a4), 114(a4)        ; 035BB6
        jsr     $004D50.l               ; 035BBC
        move.l  #$00035BC8, (a4)        ; 035BC2
        tst.b   124(a4)                 ; 035BC8
        bpl.w   $035530                 ; 035BCC frame tail
        jmp     $01ADE2.l               ; 035BD0 back to idle
