; Layer follower at a seventh of the first auxiliary record's x and a
; quarter of its height, with its scale word; edge tracking, scale request
; and the display step.
        org     $052914
        move.l  $30C6(a5), d0           ; 052914
        move.w  #$2492, d1              ; 052918
        jsr     $2DF4.w                 ; 05291C
        move.l  d0, 24(a4)              ; 052920
        move.l  $30CE(a5), d0           ; 052924
        asr.l   #2, d0                  ; 052928
        move.l  d0, 32(a4)              ; 05292A
        move.w  $30DC(a5), 46(a4)       ; 05292E
        jsr     $769E.w                 ; 052934
        jsr     $732C.w                 ; 052938
        jmp     $6E4C.w                 ; 05293C
