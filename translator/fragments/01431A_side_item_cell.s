; per-side item: its record from the table at $014432 by word +210, column 27
; with the step +32 for the first side, column 2 with -32 for the second,
; row 10, then the cell address
        org     $01431A
        lea     $00014432.l, a0         ; 01431A
        move.w  210(a4), d0             ; 014320
        add.w   d0, d0                  ; 014324
        add.w   d0, d0                  ; 014326
        move.l  0(a0,d0.w), 194(a4)     ; 014328
        move.w  #27, d0                 ; 01432E column
        move.w  #32, 216(a4)            ; 014332 column step
        btst    #0, 368(a4)             ; 014338 side
        beq.w   $01434A                 ; 01433E
        move.w  #2, d0                  ; 014342
        neg.w   216(a4)                 ; 014346
        move.w  #10, d1                 ; 01434A row
        jsr     $006320.l               ; 01434E cell address
