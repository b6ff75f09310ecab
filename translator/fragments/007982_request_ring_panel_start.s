; request-ring panel: cursor at the panel origin, A0 at the 32 ring bytes
; before the read index (taken from an even offset), 16 rows of two, then the
; first row's cell address
        org     $007982
        move.w  $6162(a5), $6166(a5)    ; 007982
        move.w  $6164(a5), $6168(a5)    ; 007988
        lea     $593A(a5), a0           ; 00798E request ring
        moveq   #0, d0                  ; 007992
        move.b  $5933(a5), d0           ; 007994 read index
        subi.b  #33, d0                 ; 007998
        btst    #0, d0                  ; 00799C
        beq.w   $0079A6                 ; 0079A0
        addq.b  #1, d0                  ; 0079A4
        adda.w  d0, a0                  ; 0079A6
        move.l  d0, d4                  ; 0079A8
        move.w  #15, d7                 ; 0079AA rows
        moveq   #1, d6                  ; 0079AE values per row
        move.w  $6166(a5), d0           ; 0079B0 column
        move.w  $6168(a5), d1           ; 0079B4 row
        bsr.w   $008722                 ; 0079B8 cell address
