; The record at A1 gets its action variant and step 2; this record then
; waits 21 frames and steps its display byte through $FE, $FD (three frames
; each) and $FF.
        org     $0205A2
        move.w  d0, 114(a1)             ; 0205A2
        move.b  #2, 209(a1)             ; 0205A6
        move.w  #21, 210(a4)            ; 0205AC
        move.l  #$000205B8, (a4)        ; 0205B2
        subq.w  #1, 210(a4)             ; 0205B8
        bmi.s   $0205C0                 ; 0205BC
        rts                             ; 0205BE
        move.b  #$FE, 58(a4)            ; 0205C0
        move.w  #3, 210(a4)             ; 0205C6
        move.l  #$000205D2, (a4)        ; 0205CC
        subq.w  #1, 210(a4)             ; 0205D2
        bmi.s   $0205DA                 ; 0205D6
        rts                             ; 0205D8
        move.b  #$FD, 58(a4)            ; 0205DA
