; table records read as code, 12 bytes each: a right shift of D1.b, an OR into D3.b, two
; products of D0.w with itself and a right shift of D3.b; then records of 16 bytes: a shift of
; D2.b, a bit test, a byte complement beside A0, word reads and writes through (A4)+, (A5)+ and
; (A7)+ and a word branch whose displacement is the next record's first word; the first of these
; branches goes back onto the illegal opcode at $2EB5C2
        org     $2ED166
        mulu.w  d0, d0                 ; 2ED166
        mulu.w  d0, d0                 ; 2ED168
        asr.b   #2, d3                 ; 2ED16A
        asr.b   #6, d1                 ; 2ED16C
        ori.b   #$4A, d3               ; 2ED16E
        mulu.w  d0, d0                 ; 2ED172
        mulu.w  d0, d0                 ; 2ED174
        asr.b   #2, d3                 ; 2ED176
        asr.b   #2, d1                 ; 2ED178
        ori.b   #$4D, d3               ; 2ED17A
        mulu.w  d0, d0                 ; 2ED17E
        mulu.w  d0, d0                 ; 2ED180
        asr.b   #2, d3                 ; 2ED182
        asr.b   #6, d1                 ; 2ED184
        ori.b   #$52, d3               ; 2ED186
        mulu.w  d0, d0                 ; 2ED18A
        mulu.w  d0, d0                 ; 2ED18C
        asr.b   #2, d3                 ; 2ED18E
        asr.b   #4, d1                 ; 2ED190
        ori.b   #$56, d3               ; 2ED192
        mulu.w  d0, d0                 ; 2ED196
        mulu.w  d0, d0                 ; 2ED198
        asr.b   #2, d3                 ; 2ED19A
        asr.b   #2, d1                 ; 2ED19C
        ori.b   #$5A, d3               ; 2ED19E
        mulu.w  d0, d0                 ; 2ED1A2
        mulu.w  d0, d0                 ; 2ED1A4
        asr.b   #2, d3                 ; 2ED1A6
        lsr.b   #2, d2                 ; 2ED1A8
        btst    d1, d2                 ; 2ED1AA
        not.b   -64(a0,a4.w)           ; 2ED1AC
        and.w   (a4)+, d0              ; 2ED1B0
        subq.w  #3, (a5)+              ; 2ED1B2
        addq.w  #7, (a7)+              ; 2ED1B4
        bra.w   $2EB5C2                ; 2ED1B6
