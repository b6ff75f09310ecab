; a table of word pairs read as code, entered one word before its first pair:
; A4 raised by 3, byte ORs into D2.b (one of them $FE), then the parent
; placement step at $024C36 with A4 three bytes off
        org     $024B10
        addq.w  #3, a4                  ; 024B10
        .word   $0002,$0000            ; 024B12 ori.b #$00,d2
        .word   $0002,$0000            ; 024B16 ori.b #$00,d2
        .word   $0002,$0000            ; 024B1A ori.b #$00,d2
        .word   $0002,$0000            ; 024B1E ori.b #$00,d2
        .word   $0002,$0000            ; 024B22 ori.b #$00,d2
        .word   $0002,$0000            ; 024B26 ori.b #$00,d2
        .word   $0002,$0000            ; 024B2A ori.b #$00,d2
        .word   $0002,$0000            ; 024B2E ori.b #$00,d2
        .word   $0002,$0000            ; 024B32 ori.b #$00,d2
        .word   $0002,$0000            ; 024B36 ori.b #$00,d2
        .word   $0002,$0000            ; 024B3A ori.b #$00,d2
        .word   $0002,$0000            ; 024B3E ori.b #$00,d2
        .word   $0002,$0000            ; 024B42 ori.b #$00,d2
        .word   $0002,$0000            ; 024B46 ori.b #$00,d2
        .word   $0002,$0000            ; 024B4A ori.b #$00,d2
        .word   $0002,$0000            ; 024B4E ori.b #$00,d2
        .word   $0002,$0000            ; 024B52 ori.b #$00,d2
        .word   $0002,$0000            ; 024B56 ori.b #$00,d2
        .word   $0002,$0000            ; 024B5A ori.b #$00,d2
        .word   $0002,$0000            ; 024B5E ori.b #$00,d2
        .word   $0002,$00FE            ; 024B62 ori.b #$FE,d2
        .word   $0002,$0000            ; 024B66 ori.b #$00,d2
        .word   $0002,$0000            ; 024B6A ori.b #$00,d2
        .word   $0002,$0000            ; 024B6E ori.b #$00,d2
        .word   $0002,$0000            ; 024B72 ori.b #$00,d2
        .word   $0002,$0000            ; 024B76 ori.b #$00,d2
        .word   $0002,$0000            ; 024B7A ori.b #$00,d2
        .word   $0002,$0000            ; 024B7E ori.b #$00,d2
        .word   $0002,$0000            ; 024B82 ori.b #$00,d2
        .word   $0002,$0000            ; 024B86 ori.b #$00,d2
        .word   $0002,$0000            ; 024B8A ori.b #$00,d2
        .word   $0002,$0000            ; 024B8E ori.b #$00,d2
        .word   $0002,$0000            ; 024B92 ori.b #$00,d2
        .word   $0002,$0000            ; 024B96 ori.b #$00,d2
