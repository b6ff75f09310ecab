; Inserts the record's key word +30 with its longs +10 and +26 into the
; word-keyed ranking table at $100054 (five 10-byte entries, descending).
        org     $002A90
        lea     -$7FAC(a5), a0          ; 002A90
        move.w  30(a4), d1              ; 002A94 key
        moveq   #4, d0                  ; 002A98
search:
        cmp.w   (a0), d1                ; 002A9A
        bcc.w   insert                  ; 002A9C
        adda.l  #10, a0                 ; 002AA0
        dbra    d0, search              ; 002AA6
        bra.s   done                    ; 002AAA ranks below all five
insert:
        move.w  (a0), d2                ; 002AAC displaced entry
        move.l  2(a0), d3               ; 002AAE
        move.l  6(a0), d6               ; 002AB2
        move.w  d1, (a0)                ; 002AB6
        move.l  10(a4), 2(a0)           ; 002AB8
        move.l  26(a4), 6(a0)           ; 002ABE
        subq.w  #1, d0                  ; 002AC4
        bmi.s   done                    ; 002AC6
        adda.l  #10, a0                 ; 002AC8
shift:
        move.w  (a0), d4                ; 002ACE
        move.l  2(a0), d5               ; 002AD0
        move.l  6(a0), d7               ; 002AD4
        move.w  d2, (a0)                ; 002AD8
        move.l  d3, 2(a0)               ; 002ADA
        move.l  d6, 6(a0)               ; 002ADE
        move.l  d4, d2                  ; 002AE2
        move.l  d5, d3                  ; 002AE4
        move.l  d7, d6                  ; 002AE6
        adda.l  #10, a0                 ; 002AE8
        dbra    d0, shift               ; 002AEE
done:
        rts                             ; 002AF2
