; One large label character as two by two fix-layer cells: the glyph's two
; tile bytes from the offset table at A3 (a code with bit 7 set takes the
; fixed glyph at $076B3C with attribute $0D), each with the tile + $10
; below it; then the next label column. Read from $023F64 the words of the
; lower left cell's step decode as ORI.B #$40,D0, ORI.B #$C0,(A0) and an
; OR of 0 into the condition codes.
        org     $023F30
        moveq   #0, d4                  ; 023F30
        move.b  (a2)+, d3               ; 023F32 character code
        bclr    #7, d3                  ; 023F34
        beq.s   $023F3C                 ; 023F38
        moveq   #1, d4                  ; 023F3A
        add.w   d3, d3                  ; 023F3C
        move.w  0(a3,d3.w), d3          ; 023F3E glyph offset
        lea     0(a3,d3.w), a3          ; 023F42
        tst.b   d4                      ; 023F46
        beq.s   $023F58                 ; 023F48
        lea     $076B3C.l, a3           ; 023F4A fixed glyph
        andi.w  #$00FF, d0              ; 023F50
        ori.w   #$0D00, d0              ; 023F54
        move.b  (a3)+, d0               ; 023F58
        move.l  d0, $3C0000.l           ; 023F5A upper left
        addi.l  #$00010000, d0          ; 023F60
        addi.w  #$0010, d0              ; 023F66
        move.l  d0, $3C0000.l           ; 023F6A lower left
        addi.l  #$001F0000, d0          ; 023F70
        move.b  (a3), d0                ; 023F76
        move.l  d0, $3C0000.l           ; 023F78 upper right
        addi.w  #$0010, d0              ; 023F7E
        addi.l  #$00010000, d0          ; 023F82
        move.l  d0, $3C0000.l           ; 023F88 lower right
        addq.w  #1, d2                  ; 023F8E
        dbra    d7, $023EB2             ; 023F90
        rts                             ; 023F94
