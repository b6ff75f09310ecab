; Extension words before a tail (the pair $0001 $0054 also stands at $03724E), then the jump to
; the display request.
        org     $03726C
        ori.b   #$54, d1                ; 03726C
        jmp     $005152.l               ; 037270 display request
