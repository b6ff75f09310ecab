; Inserts the record's key long +18 with its longs +10 and +26 into the
; long-keyed ranking table at $100008 (five 12-byte entries, descending).
        org     $002A24
        lea     -$7FF8(a5), a0          ; 002A24
        move.l  18(a4), d1              ; 002A28 key
        moveq   #4, d0                  ; 002A2C
search:
        cmp.l   (a0), d1                ; 002A2E
        bcc.w   insert                  ; 002A30
        adda.l  #12, a0                 ; 002A34
        dbra    d0, search              ; 002A3A
        rts                             ; 002A3E ranks below all five
        filler  8                       ; 002A40
insert:
        move.l  (a0), d2                ; 002A48 displaced entry
        move.l  4(a0), d3               ; 002A4A
        move.l  8(a0), d6               ; 002A4E
        move.l  d1, (a0)                ; 002A52
        move.l  10(a4), 4(a0)           ; 002A54
        move.l  26(a4), 8(a0)           ; 002A5A
        subq.w  #1, d0                  ; 002A60
        bmi.s   done                    ; 002A62
        adda.l  #12, a0                 ; 002A64
shift:
        move.l  (a0), d4                ; 002A6A
        move.l  4(a0), d5               ; 002A6C
        move.l  8(a0), d7               ; 002A70
        move.l  d2, (a0)                ; 002A74
        move.l  d3, 4(a0)               ; 002A76
        move.l  d6, 8(a0)               ; 002A7A
        move.l  d4, d2                  ; 002A7E
        move.l  d5, d3                  ; 002A80
        move.l  d7, d6                  ; 002A82
        adda.l  #12, a0                 ; 002A84
        dbra    d0, shift               ; 002A8A
done:
        rts                             ; 002A8E
