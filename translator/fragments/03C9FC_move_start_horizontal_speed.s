; move start with a horizontal speed (request $0278)
        org     $03C9FC
        jsr     $0001A756.l             ; 03C9FC
        move.b  121(a3), 420(a4)        ; 03CA02
        move.w  #$278, d0               ; 03CA08
        jsr     $6AA8.w                 ; 03CA0C
        move.b  #$1, 442(a4)            ; 03CA10
        move.w  #$278, 444(a4)          ; 03CA16
        move.b  #$1, 440(a4)            ; 03CA1C
        move.b  #$5, 264(a4)            ; 03CA22
        move.b  #$1A, 239(a4)           ; 03CA28
        move.w  #$74, 246(a4)           ; 03CA2E
        move.w  #$80, 210(a4)           ; 03CA34
        move.w  #$82, 212(a4)           ; 03CA3A
        move.w  #$83, 214(a4)           ; 03CA40
        move.l  #$00040000, 80(a4)      ; 03CA46
        btst    #4, 420(a4)             ; 03CA4E
        bne.w   $03CA72                 ; 03CA54
        move.b  #$7, 264(a4)            ; 03CA58
        move.b  #$1B, 239(a4)           ; 03CA5E
        move.w  #$81, 210(a4)           ; 03CA64
        move.l  #$00070000, 80(a4)      ; 03CA6A
        jsr     $00012CB0.l             ; 03CA72
        btst    #0, 49(a4)              ; 03CA78
        bne.w   $03CA86                 ; 03CA7E
        neg.l   80(a4)                  ; 03CA82
        move.w  210(a4), 114(a4)        ; 03CA86
        move.w  #$FFFF, 120(a4)         ; 03CA8C
        jsr     $4D50.l                 ; 03CA92
        move.l  #$0003CA9E, (a4)        ; 03CA98
        tst.b   125(a4)                 ; 03CA9E
        bpl.w   $03CAF8                 ; 03CAA2
        andi.b  #$7F, 125(a4)           ; 03CAA6
        move.w  #$598, d0               ; 03CAAC
        jsr     $6AA8.w                 ; 03CAB0
