; special move start: state preparation, the button pick and request 873,
; the kept requests and move parameters (second set when bit 4 of the pick
; is clear), then the attribute lookup
        org     $033AD8
        jsr     $01A756.l               ; 033AD8 state preparation
        move.b  123(a3), 420(a4)        ; 033ADE button pick
        move.w  #$0369, d0              ; 033AE4
        jsr     $6AA8.w                 ; 033AE8 request
        move.w  #$036A, 436(a4)         ; 033AEC
        move.w  #$0018, 438(a4)         ; 033AF2
        move.b  #2, 442(a4)             ; 033AF8 pending action
        move.w  #$0369, 444(a4)         ; 033AFE
        move.w  #$036A, 446(a4)         ; 033B04
        move.b  #1, 440(a4)             ; 033B0A
        move.b  #5, 264(a4)             ; 033B10
        move.b  #28, 239(a4)            ; 033B16 attribute index
        move.w  #104, 246(a4)           ; 033B1C
        move.w  #137, 210(a4)           ; 033B22
        move.w  #195, 212(a4)           ; 033B28
        move.w  #141, $D6(a4)           ; 033B2E
        move.w  #142, 216(a4)           ; 033B34
        move.l  #$00024000, 198(a4)     ; 033B3A acceleration
        move.l  #$00074000, 88(a4)      ; 033B42 height speed
        move.l  #$00008000, 92(a4)      ; 033B4A gravity
        move.w  #139, 194(a4)           ; 033B52
        move.l  #$00094000, 80(a4)      ; 033B58 x speed
        move.w  #$D400, 84(a4)          ; 033B60 speed scale
        btst    #4, 420(a4)             ; 033B66
        bne.w   $033BA6                 ; 033B6C
        move.b  #7, 264(a4)             ; 033B70
        move.b  #29, 239(a4)            ; 033B76
        move.w  #132, 246(a4)           ; 033B7C
        move.w  #138, 210(a4)           ; 033B82
        move.w  #140, 212(a4)           ; 033B88
        move.l  #$00036000, 198(a4)     ; 033B8E
        move.l  #$00074000, 88(a4)      ; 033B96
        move.l  #$00008000, 92(a4)      ; 033B9E
        jsr     $012CB0.l               ; 033BA6 attribute lookup
